#include "NumberText.h"

#include <QLocale>

namespace {
QString generalFormat(double value, int significantDigits)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', significantDigits);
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
