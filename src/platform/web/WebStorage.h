#pragma once
// Saved data in the browser: SDL's folder for it ("/libsdl", where the settings file lives) is
// kept in the page's IndexedDB. It is read back before the game starts and written back whenever
// one of its files has changed. The settings file is still replaced by a rename, so the game never
// sees half of it; a damaged stored copy is set aside on load as on the desktop.
namespace sb {

// Writes the folder back to the page's storage when a file in it changed since the last look.
// Cheap when nothing changed; a write already under way is followed by one more.
void PersistSavedDataIfChanged();

}  // namespace sb
