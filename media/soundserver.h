// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A PulseAudio client with no cookie to send writes a new one into the user's
// configuration folder, where a server that needs none (PipeWire's, or one run without
// cookies) never reads it. Where the user has no cookie and none can come from another
// machine, the client is given an empty one to send instead, as it sends when it finds
// none. Call before any thread starts: it sets an environment variable.
void sendEmptyCookieWhereNoneIs();
