# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The content library: the database lookup, the settings, the home page.

# Fixture databases are written with the tool's own writer; one case also reads
# the database the build makes, with the shipped settings beside it.
vellorin_test(tst_tadodataset LIBS content makedb_writer)
add_dependencies(tst_tadodataset content_db content_root)

vellorin_test(tst_homepage LIBS content)
