#pragma once

// Frees the rows of a compiled-in data table, which the game keeps until the
// process ends, so that the leak checker sees only real leaks; the next
// lookup fills the table again.
template <class T>
void emptyTable() {
    for (auto& entry : T::mapdata) {
        delete entry.second;
    }
    T::mapdata.clear();
    T::arr.clear();
    T::isInstance = false;
}
