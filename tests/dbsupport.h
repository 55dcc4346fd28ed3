// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading and replacing the content database from the window tests.

#include "contentroot.h"
#include "dbwriter.h"
#include "settings.h"
#include "tadodataset.h"

// The word the content database holds for a key.
inline QString wordFor(ContentTable table, int key) {
    TADODataSet set;
    set.setLookup(table, key);
    const LookupScope scope(set);
    set.Open();
    return set.field(table == ContentTable::wit ? QStringLiteral("wit_name")
                                                : QStringLiteral("ws_name"));
}

// Replaces data.mdb in the current content root by one built from this SQL.
inline void writeContentDatabase(const QString& sql) {
    writeDatabase(sql.toStdString(), readSettings().databasePassword.toStdString(),
                  (contentRoot() + QStringLiteral("/data.mdb")).toStdString());
}
