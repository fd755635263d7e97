#pragma once
// The clips that scenes may name in AudioSource.clip and PlayOneShot. The desktop backend
// synthesises each of them at start-up; the validator and tests use the list to catch typos.
#include <algorithm>
#include <array>
#include <string_view>

namespace sb {

enum class ClipKind { Effect, Jingle, Music };

struct ClipInfo {
  std::string_view name;
  ClipKind kind;
  std::string_view use;  // when a scene should pick it
};

inline constexpr std::array<ClipInfo, 23> kSoundBank{{
    {"click", ClipKind::Effect, "a button press"},
    {"pop", ClipKind::Effect, "something appears or bursts"},
    {"place", ClipKind::Effect, "an item lands in its slot"},
    {"success", ClipKind::Jingle, "a right answer or a finished step"},
    {"wrong", ClipKind::Effect, "a wrong answer or a rejected drop"},
    {"complete", ClipKind::Jingle, "a level won"},
    {"fail", ClipKind::Jingle, "a level lost or time over"},
    {"fanfare", ClipKind::Jingle, "the whole game won"},
    {"whoosh", ClipKind::Effect, "a panel or tray slides"},
    {"tick", ClipKind::Effect, "a countdown second"},
    {"beep", ClipKind::Effect, "a keypad key"},
    {"star", ClipKind::Effect, "a star or reward shown"},
    {"sparkle", ClipKind::Effect, "a shine or magic touch"},
    {"swipe", ClipKind::Effect, "a finger wipe or rub"},
    {"unlock", ClipKind::Jingle, "a machine or door opens"},
    {"switch", ClipKind::Effect, "a toggle or power switch"},
    {"coin", ClipKind::Effect, "an item caught or collected"},
    {"music_splash", ClipKind::Music, "splash screen loop"},
    {"music_menu", ClipKind::Music, "main menu and level selection loop"},
    {"music_gameplay", ClipKind::Music, "gameplay loop"},
    {"music_minigame", ClipKind::Music, "mini-game loop"},
    // Made after the music, so that nothing new delays a scene's music at start-up.
    {"nothere", ClipKind::Effect, "a gentle no: a piece dropped where it does not go"},
    {"boing", ClipKind::Effect, "a silly spring: a wrong thing tapped in play"},
}};

constexpr const ClipInfo* FindClip(std::string_view name) {
  for (const ClipInfo& c : kSoundBank)
    if (c.name == name) return &c;
  return nullptr;
}

constexpr bool IsKnownClip(std::string_view name) {
  return FindClip(name) != nullptr;
}

}  // namespace sb
