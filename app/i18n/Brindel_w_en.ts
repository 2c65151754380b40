<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>ProgramVariant</name>
    <message>
        <source>Algoritmus selekce - TournamentSelect_w - bez substituce - Turnajová selekce</source>
        <translation>Selection algorithm - TournamentSelect_w - without replacement - Tournament selection</translation>
    </message>
    <message>
        <source>Algoritmus selekce - TournamentSelect_w - Turnajová selekce  - bez substituce - stiskni tlačítko přehrát.</source>
        <translation>Selection algorithm - TournamentSelect_w - Tournament selection - without replacement - press the Play button.</translation>
    </message>
    <message>
        <source>Vstupy algoritmu &quot;TournamentSelect_w&quot; =&gt; Vstupní populace XPop (viz tabulka 1); m = %1; mMp = %2; k = %3</source>
        <translation>Inputs of the algorithm &quot;TournamentSelect_w&quot; =&gt; input population XPop (see table 1); m = %1; mMp = %2; k = %3</translation>
    </message>
    <message>
        <source>Vítězové zápasů vybraní z počáteční populace do populace k páření - jedinci se neopakují;(algoritmus - řádek 10)</source>
        <translation>Winners of the matches, chosen from the initial population into the mating pool - no individual repeats; (algorithm - line 10)</translation>
    </message>
</context>
<context>
    <name>TournamentSelect_w</name>
    <message>
        <source>Nenechte se mýlit tím, že se indexy jedinců mohou opakovat. Při první iteraci<byte value="xd"/>
byl odstraněn %1. jedinec z populace XPop o %2 jedincích, v další iteraci <byte value="xd"/>
byl odstraněn %3. jedinec z populace XPop ze zbývajících <byte value="xd"/>
%4 jedinců populace XPop (jeden jedinec byl odstraněn) atd. </source>
        <translation>Do not be misled by repeating indices of individuals. In the first iteration<byte value="xd"/>
individual %1 was removed from the population XPop of %2 individuals, in the next iteration <byte value="xd"/>
individual %3 was removed from the remaining <byte value="xd"/>
%4 individuals of the population XPop (one individual had been removed), and so on. </translation>
    </message>
</context>
</TS>
