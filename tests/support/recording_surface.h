// An in-memory window for the commands: twelve texts, and the warnings shown.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "check/form_surface.h"

class RecordingSurface : public FormSurface {
  public:
    std::string GetText(TextBox box) const override { return text(box); }
    void SetText(TextBox box, std::string_view text) override {
        texts_[BoxIndex(box)] = std::string(text);
    }
    void ShowMessage(std::string_view prompt) override { messages_.emplace_back(prompt); }

    // What the user typed.
    void Type(TextBox box, std::string_view text) { texts_[BoxIndex(box)] = std::string(text); }
    void TypeEntries(std::string_view a, std::string_view b, std::string_view c) {
        Type(TextBox::Text1, a);
        Type(TextBox::Text2, b);
        Type(TextBox::Text3, c);
    }

    const std::string& text(TextBox box) const { return texts_[BoxIndex(box)]; }
    const std::vector<std::string>& messages() const { return messages_; }
    void ForgetMessages() { messages_.clear(); }
    // Text4..Text12 in box order: everything a command may write.
    std::vector<std::string> ResultTexts() const { return {texts_.begin() + 3, texts_.end()}; }

  private:
    std::array<std::string, kTextBoxCount> texts_;
    std::vector<std::string> messages_;
};
