// Shared by the tests that measure a hull: the design and section modules set up as the
// program has them, every modal window answered from the queue (any other one is a failure),
// and the Wigley sample opened as a person does.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/ondrel_document.h"
#include "foundation/tolerance.h"
#include "platform/answers.h"
#include "sections/hull_section_cut.h"
#include "sections/hull_section_set.h"
#include "sections/section_modules.h"
#include "tests/document/design_model.h"
#include "trimming/trim_block.h"

class SampleHullFixture : public testing::Test {
protected:
    void SetUp() override {
        DesignServices().trimming.Install(&trimBlocks);
        EmptyDesignModel();
        ResetSectionModules();
        SetEqualityTolerance(1e-6); // as the section tests: the joining needs it
        platform::ClearAnswers();
        platform::SetUnexpectedModalHandler(
            [this](const std::string& kind, const std::string& text) {
                unexpected.push_back(kind + ": " + text);
            });
    }
    void TearDown() override {
        platform::SetUnexpectedModalHandler(nullptr);
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        EXPECT_TRUE(unexpected.empty()) << unexpected.front();
        platform::ClearAnswers();
        EmptyDesignModel();
        ResetSectionModules();
        SetEqualityTolerance(0.0);
        DesignServices().trimming.Install(nullptr);
    }
    // The sample opened, 21 sections requested.
    void AttachSample() {
        TFile file(WrittenWigley());
        ASSERT_TRUE(document.DoOpenFile(&file));
        document.SetRequestedSections(21);
    }

    TTrimBlockDesignServices trimBlocks;
    TOndrelDocument document;
    std::vector<std::string> unexpected;
};
