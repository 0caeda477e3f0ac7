// What the table's rules derive: the exponents, and the verdict row as a sentence.
#include "form/control_table.h"
#include "form/page_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ControlTable, TheExponentsAreTheThreeSmallTwos) {
    std::vector<std::string> exponents;
    for (const ControlRow& control : kControls) {
        if (IsExponent(control)) {
            exponents.push_back(ObjectName(control));
        }
    }
    EXPECT_EQ(exponents, (std::vector<std::string>{"Label3(1)", "Label4", "Label5"}));
}

TEST(ControlTable, TheVerdictRowReadsAsOneSentence) {
    EXPECT_EQ(VerdictSentence("è"), "La TERNA è Pitagorica");
    EXPECT_EQ(VerdictSentence("non è"), "La TERNA non è Pitagorica");
}

// The texts that every window and test reads from here and from check/, as they stand.
TEST(ControlTable, TheWindowsOwnTextsStandAsWritten) {
    EXPECT_EQ(kApplicationTitle, "Terne pitagoriche");
    EXPECT_EQ(kCannotRun,
              "Impossibile: il programma non può funzionare in questo browser. Aggiornalo, oppure "
              "apri la pagina con un altro browser.");
    EXPECT_EQ(kSiteForbids,
              "Impossibile: le impostazioni del sito impediscono al programma di funzionare. "
              "Avvisa chi gestisce il sito.");
}

TEST(ControlTable, ABoxIsDescribedByItsHintsCaptions) {
    EXPECT_EQ(HintText(kControls[RowOf(TextBox::Text3)]),
              "(numero più grande nell'ultima casella) Per i numeri decimali, usa il punto al "
              "posto della virgola");
    EXPECT_EQ(HintText(kControls[RowOf(TextBox::Text8)]), "");
}

}  // namespace
