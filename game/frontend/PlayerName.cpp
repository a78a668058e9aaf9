/*
 * Checks the typed name by its character count, then either stores it class-wide and loads the
 * menu or shows one hint.
 */
#include "game/frontend/PlayerName.h"

#include "engine/content/SceneManager.h"
#include "engine/core/Utf8.h"

namespace arena::game {

// The input field is preferred; the plain text widget is read only without one.
std::string PlayerName::Entered() const {
    if (ChangeName) return ChangeName->text();
    return InputName ? InputName->text : std::string();
}

// Compares addresses, so pass the member itself: a copy would match neither and hide both hints.
void PlayerName::Hint(const Ref<GameObject>& shown) {
    // One hint at a time: the one that says what is wrong now.
    for (const Ref<GameObject>* h : {&NameNotInput, &NameLenghtOut})
        if (*h) (*h)->SetActive(h == &shown);
}

void PlayerName::CheckName() {
    const std::string name = Entered();
    if (name.empty()) return Hint(NameNotInput);
    if (Utf8::Length(name) > kMaxLength) return Hint(NameLenghtOut);
    Name = name;
    SceneManager::LoadScene("MainScene");
}

void PlayerName::RandomName() {
    if (namelist.empty()) return;
    const std::string& pick = namelist[std::size_t(Random::Range(0, int(namelist.size())))];
    if (ChangeName)
        ChangeName->SetText(pick);
    else if (InputName)
        InputName->text = pick;
}

}  // namespace arena::game
