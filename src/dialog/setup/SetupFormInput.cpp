/*
 * Turns the inputs of a form into plain structs that the dialogs can check by type, and fills
 * combo boxes from them.
 */
#include "dialog/setup/SetupFormInput.h"

#include <QComboBox>

#include "util/CJsonNode.h"
#include "util/UtilQuillmer.h"

SetupFormInput SetupFormInput::Read(const CJsonNode &input)
{
    SetupFormInput result;
    result.type = input.GetInt("Type");
    result.key = input.GetString("Key");
    result.value = input.GetString("Value");
    // "Value" is read a second time as a number, because sliders need an integer while the other
    // inputs use the text.
    result.hasIntValue = input.GetInt("Value", result.intValue);
    result.hasMin = input.GetInt("Min", result.min);
    result.hasMax = input.GetInt("Max", result.max);
    result.showLabel = input.GetBool("ShowLabel");
    result.keys = input.GetStringList("Keys");
    result.values = input.GetStringList("Values");
    return result;
}

QList<SetupFormInput> SetupFormInput::ReadAll(const CJsonNode &inputs)
{
    QList<SetupFormInput> result;
    const int count = inputs.ArraySize();
    for (int i = 0; i < count; ++i) {
        result.append(Read(inputs.GetArrayAt(i)));
        UtilQuillmer::DebugTypeForSetupInput("SetInputs", result.last().type);
    }
    return result;
}

bool SetupFormInput::HasSliderValue() const
{
    // The limits themselves are allowed: with Min 0 and Max 100, a value of 100 passes and 120
    // does not.
    return hasMin && hasMax && hasIntValue && min <= intValue && intValue <= max;
}

QString SetupFormInput::ItemData(int position, bool positionFallback) const
{
    // A position past the end gives an empty string, so "Keys" may be shorter than "Values": with
    // one key and the fallback, position 1 gives "1".
    const QString data = keys.value(position);
    if (data.isEmpty() && positionFallback)
        return QString::number(position);
    return data;
}

int SetupFormInput::ValueIndex() const
{
    bool ok = false;
    const int index = value.toInt(&ok, 10);
    return ok ? index : 0;
}

void SetupFormInput::FillList(QComboBox *box, bool positionFallback) const
{
    for (int i = 0; i < values.size(); ++i)
        box->addItem(values.at(i), ItemData(i, positionFallback));
    // Checked against the whole box, including items it held before. With three items, an index of
    // 5 becomes -1.
    const int index = ValueIndex();
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}
