#pragma once
// Saved data in the browser: SDL's folder for it ("/libsdl", where the settings file lives) is
// kept in the page's storage. It is read back before the game starts and written back whenever
// one of its files has changed. The settings file is still replaced by a rename, so the game never
// sees half of it; a damaged stored copy is set aside on load as on the desktop.
//
// Two stores hold it: IndexedDB, written in the background, and a copy in the page's local
// storage, written at once, so that a tab closed right after a win still keeps the win. Only one
// tab of the game at a time reads and writes them (a lock the browser holds for the page's life);
// a second tab waits, showing why, and starts once the first one has gone.
namespace sb {

// Writes the folder back to the page's storage when a file in it changed since the last look.
// Cheap when nothing changed; a background write already under way is followed by one more.
// The page also calls it four times a second and when it is hidden or closed.
void PersistSavedDataIfChanged();

}  // namespace sb
