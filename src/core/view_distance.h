#pragma once

namespace morvane {

/// Pulls the far planes of the player's two cameras in to arm's length, so that a close-up or a
/// film has the screen to itself.
void ShortenViewDistance();
void RestoreViewDistance();

}  // namespace morvane
