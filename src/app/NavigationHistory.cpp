/*
 * Keeps two stacks of places, newest last; a step pops from one and pushes the place being left
 * onto the other.
 */
#include "app/NavigationHistory.h"

namespace app {

namespace {

// With `from` = [A, B] and `here` = C it answers B, leaving [A] and adding C to `to`. An empty
// `from` changes nothing.
std::optional<Place> step(std::vector<Place>& from, std::vector<Place>& to, const Place& here) {
    if (from.empty()) return std::nullopt;
    Place there = std::move(from.back());
    from.pop_back();
    to.push_back(here);
    return there;
}

}  // namespace

void NavigationHistory::recordJump(const Place& here) {
    back_.push_back(here);
    forward_.clear();
}

std::optional<Place> NavigationHistory::back(const Place& here) { return step(back_, forward_, here); }

std::optional<Place> NavigationHistory::forward(const Place& here) { return step(forward_, back_, here); }

void NavigationHistory::clear() {
    back_.clear();
    forward_.clear();
}

}  // namespace app
