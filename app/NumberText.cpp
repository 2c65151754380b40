#include "NumberText.h"

#include <QLocale>

namespace {
// Plain digits under every regional setting (QLocale would write Arabic-Indic digits for
// Arabic, for one); only the decimal separator follows the user's settings.
QString generalFormat(double value, int significantDigits)
{
    QString text = QString::number(value, 'g', significantDigits);
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}
} // namespace

QString IntegerText(int value)
{
    return QString::number(value);
}

QString RealText(double value)
{
    return generalFormat(value, 15);
}

QString IndexText(double value)
{
    return generalFormat(value, 12);
}
