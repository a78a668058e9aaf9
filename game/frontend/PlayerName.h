#pragma once
// PlayerName: the start screen's name entry. A name of 1 to 4 characters (characters, not
// bytes: four Chinese characters are twelve bytes) is taken for this run of the game and the
// menu is loaded; an empty or longer one shows its hint. The name is not stored in the record.

#include "engine/core/Core.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace arena::game {

/// Checks the entered name and loads the menu; offers random names.
class PlayerName : public Component {
public:
    /// Most characters a name may have.
    static constexpr std::size_t kMaxLength = 4;
    /// The player's name for this run of the game.
    static inline ClassWide<std::string> Name;

    /// The text widget of the input.
    Ref<Text> InputName;
    /// Hint: no name entered.
    Ref<GameObject> NameNotInput;
    /// Hint: the name is too long.
    Ref<GameObject> NameLenghtOut;
    /// The input field.
    Ref<InputField> ChangeName;
    /// Names offered at random.
    std::vector<std::string> namelist;

    template <class V>
    void Reflect(V& v) {
        v.Field("InputName", InputName);
        v.Field("NameNotInput", NameNotInput);
        v.Field("NameLenghtOut", NameLenghtOut);
        v.Field("ChangeName", ChangeName);
        v.Field("namelist", namelist);
        v.Op("CheckName", &PlayerName::CheckName);
        v.Op("RandomName", &PlayerName::RandomName);
    }

    /// Takes the name and loads "MainScene", or shows the hint that says what is wrong.
    void CheckName();
    /// Puts a random name of `namelist` into the input (nothing when the list is empty).
    void RandomName();

private:
    std::string Entered() const;
    void Hint(const Ref<GameObject>& shown);
};

}  // namespace arena::game
