// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tadodataset.h"

// Written by the database work; this stub keeps the tree building meanwhile.
struct TADODataSet::Impl {};
TADODataSet::TADODataSet() : d(std::make_unique<Impl>()) {}
TADODataSet::~TADODataSet() = default;
void TADODataSet::setLookup(ContentTable, int) {}
void TADODataSet::Open() {}
QString TADODataSet::field(const QString&) const { return {}; }
void TADODataSet::Close() {}
bool TADODataSet::isOpen() const { return false; }
