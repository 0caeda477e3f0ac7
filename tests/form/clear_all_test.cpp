// AZZERA against an in-memory window.
#include "form/clear_all.h"

#include <gtest/gtest.h>

#include "check/triple_check.h"
#include "tests/support/recording_surface.h"

namespace {

using enum TextBox;

TEST(ClearAll, EmptiesResultsAndTextTypedIntoThem) {
    RecordingSurface surface;
    surface.TypeEntries("3", "4", "5");
    // TripleCheck runs first so the result boxes hold its output, and Text10 then gets text typed
    // by hand.
    TripleCheck(surface);
    surface.Type(Text10, "typed by hand");
    // ClearAll must empty both kinds of text and raise no message.
    ClearAll(surface);
    for (int box = 1; box <= kTextBoxCount; ++box) {
        EXPECT_EQ(surface.text(static_cast<TextBox>(box)), "") << "Text" << box;
    }
    EXPECT_TRUE(surface.messages().empty());
}

}  // namespace
