#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game reads its content from its own folder, so start the real file there.
exec "@VELLORIN_PROGRAM@" "$@"
