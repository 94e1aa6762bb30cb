// The choice among the interface languages. OK stores it and starts again from the title screen, so that every screen
// is built in the new language.
#pragma once

#include <vector>

#include "widgets/popup.h"

class KQLanguageSelection : public Popup {
protected:
    void init() override;

private:
    engine::Node* createScrollNew();
    void drawButton(int language);
    void select(int language);
    void confirm();

    std::vector<engine::Sprite*> languageButtons_;
    int selectedLanguage_ = 0;
};
