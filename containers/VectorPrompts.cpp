#include "VectorPrompts.h"

#include "DialogBoxes.h"
#include "TDialogWindowUnit.h"

int AskElementCountInsteadOfNegative()
{
    dialogBoxes().showMessage(
        QStringLiteral("Počet prvků ve vektoru který chcete vytvořit, musí být nezáporné číslo!"));
    return AskInteger(QStringLiteral("Počet prvků vektoru"),
                      QStringLiteral("Zadejte počet prvků vektoru"), 1, 0, 2000);
}

int AskTakenElementCount(const QString& tooMany, int rest)
{
    dialogBoxes().showMessage(tooMany);
    return AskInteger(QStringLiteral("Počet vyjmutých prvků vektoru"),
                      QStringLiteral("Zadejte počet vyjmutých prvků vektoru"), 1, 1, rest);
}

void CheckElementIndex(int& index, int count)
{
    const auto askIndex = [count] {
        return AskInteger(QStringLiteral("Index prvku vektoru"),
                          QStringLiteral("Zadejte nový index prvku vektoru"), 1, 1, count);
    };
    if (index > count) {
        dialogBoxes().showMessage(
            QStringLiteral("Index je vetší než index posledního prvku vektoru."));
        index = askIndex();
    }
    if (index < 1) {
        dialogBoxes().showMessage(
            QStringLiteral("Index je menší než index prvního prvku vektoru."));
        index = askIndex();
    }
}
