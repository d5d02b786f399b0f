/*
 * Keeps the net weight in step with the weights and the waste: each setter stores its text and
 * runs computeNet, which derives one gross weight from the three and then applies the waste.
 */
#include "lots/LotEntry.h"

#include "common/Weighing.h"
#include "lots/LotWeights.h"

namespace talvero::lots {

void LotEntry::setLabelWeight(const QString& value)
{
    labelWeight_ = value;
    computeNet();
}

void LotEntry::setMeasuredWeight(const QString& value)
{
    measuredWeight_ = value;
    computeNet();
}

void LotEntry::setTypedWeight(const QString& value)
{
    typedWeight_ = value;
    computeNet();
}

void LotEntry::setWaste(const QString& value)
{
    waste_ = value;
    computeNet();
}

void LotEntry::computeNet()
{
    // The argument order is measured, typed, label, and must match what ScegliPeso expects.
    const int32_t gross = common::ScegliPeso(Grams(measuredWeight_), Grams(typedWeight_), Grams(labelWeight_));
    netWeight_ = common::CalcPesoNetto(QString::number(gross), waste_);
}

}  // namespace talvero::lots
