#pragma once

namespace velmora {

class GameCamera;
class GameContext;
class ItemCards;
class RestTime;
struct AudioPlayers;

// The grown-up corner (osGrownUp), reached only through the gate: big switches and rows of choices, each taking
// effect at once and kept in the settings file, and the done icon back to play.
class GrownUpCorner {
public:
    GrownUpCorner(const GameContext& context, const ItemCards& cards, AudioPlayers& players, GameCamera& camera,
        const RestTime& rest)
        : m_context(context)
        , m_cards(cards)
        , m_players(players)
        , m_camera(camera)
        , m_rest(rest)
    {
    }

    // Binds the switches, the choices and the done icon.
    void Bind() const;

    // After the start-up load read the grown-up's choices: the ceiling over the sound, the kiosk's full screen and
    // the play-time count.
    void ApplySavedChoices() const;
    // The gate was passed from the about page: the corner's page replaces it.
    void Open() const;
    // The done icon: the page goes and play comes back as from the about page.
    void Close() const;
    // Each switch flips its choice and acts on it at once.
    void LockClosingSwitchClick() const;
    void CameraAllowedSwitchClick() const;
    void KeepPhotosSwitchClick() const;
    void FaceTrackingSwitchClick() const;
    void RememberAllSwitchClick() const;
    // The delete button: the first tap asks again, the second deletes every kept picture (to the trash where there
    // is one).
    void DeleteAllPicturesClick() const;
    // A choice of a row was tapped: that ceiling or that play time holds from now on.
    void VolumeCeilingChoiceClick(int percent) const;
    void PlayTimeChoiceClick(int minutes) const;
    // The view changed size: the page follows it.
    void Relayout() const;

private:
    // Every switch and choice shows what the GameState holds.
    void ShowChoices() const;
    void ApplyVolumeCeiling() const;
    void ApplyLockClosing() const;

    const GameContext& m_context;
    const ItemCards& m_cards;
    AudioPlayers& m_players;
    GameCamera& m_camera;
    const RestTime& m_rest;
};

} // namespace velmora
