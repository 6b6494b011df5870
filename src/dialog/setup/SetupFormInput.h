#ifndef SETUPFORMINPUT_H
#define SETUPFORMINPUT_H

#include <climits>

#include <QList>
#include <QString>
#include <QStringList>

class CJsonNode;
class QComboBox;

// One input of a device setup form, read leniently: "Type" (SetupInputType),
// "Key", "Value", "Min", "Max", "ShowLabel", "Keys", "Values". A member that
// is missing or of the wrong type reads as empty text, INT_MIN, false or an
// empty list, and the has... flags tell whether a number was really there.
struct SetupFormInput
{
    int type = INT_MIN;
    QString key;
    QString value;          // "Value" as text (a number as its decimal text)
    int intValue = INT_MIN; // "Value" as an integer (sliders)
    bool hasIntValue = false;
    int min = INT_MIN;
    bool hasMin = false;
    int max = INT_MIN;
    bool hasMax = false;
    bool showLabel = false;
    QStringList keys;
    QStringList values;

    static SetupFormInput Read(const CJsonNode &input);
    // Every element of an "Inputs" array in order, each "Type" logged under
    // the tag "SetInputs". A missing array gives no inputs.
    static QList<SetupFormInput> ReadAll(const CJsonNode &inputs);

    // A slider value to apply: Min, Value and Max all readable and in order.
    bool HasSliderValue() const;

    // The list rule: one item per element of "Values"; its data is the
    // element of "Keys" at the same position, or (with positionFallback) the
    // position in decimal when that key is empty or missing.
    QString ItemData(int position, bool positionFallback) const;
    // "Value" read as a decimal index; text that is no number gives 0.
    int ValueIndex() const;
    // Appends the items to the box, then makes the item at ValueIndex() the
    // current one; an index outside the box leaves no current item.
    void FillList(QComboBox *box, bool positionFallback) const;
};

#endif // SETUPFORMINPUT_H
