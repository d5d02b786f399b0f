#pragma once

#include "ScaleMemory.h"
#include "SimConfig.h"
#include "TextNetwork.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace talvero::test {

// Answers text records the way the simulated scale does, with its memory in a folder of its own.
class TextAnswerTest : public ::testing::Test {
protected:
    QStringList answer(const QStringList& records)
    {
        scalesim::ScaleMemory memory(dir.path());
        return scalesim::AnswerTextRecords(records, config, memory);
    }
    QTemporaryDir dir;
    scalesim::SimConfig config;
};

}  // namespace talvero::test
