/*
 * Runs RunBrindel with TournamentSelect_w()'s result and returns its exit code.
 */
#include "BrindelApplication.h"
#include "ProgramVariant.h"

int main(int argc, char* argv[])
{
    return RunBrindel(argc, argv, TournamentSelect_w());
}
