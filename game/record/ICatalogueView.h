#pragma once
// The menu view that a catalogue asks to refresh from the player record once it has started.
// The view lives in the front end, a floor above the record, so the catalogue knows it by this
// interface and finds it on the object its `UI` setting names.

namespace arena::game {

/// A screen that copies the player record into the catalogue's screen state.
class ICatalogueView {
public:
    virtual ~ICatalogueView() = default;
    /// Refreshes the screen and the catalogue's state from the record.
    virtual void InitializationViewByPlayerStatsBtn() = 0;
};

}  // namespace arena::game
