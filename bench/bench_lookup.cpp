// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of the content lookups: a round set-up (three lookups) on the shared
// connection, and one Open that has to derive the key for a new connection.
#include "contentroot.h"
#include "dbwriter.h"
#include "tadodataset.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
const char content[] = "create table wit (wit_path integer primary key, wit_name text not null);"
                       "insert into wit values (1, 'apple'), (2, 'banana'), (3, 'pear');"
                       "create table ws (ws_path integer primary key, ws_name text not null);"
                       "insert into ws values (1, 'dog'), (2, 'cat');";

// Two content roots with the same files; switching between them forces a new connection.
struct Roots {
    QTemporaryDir dir;
    QString a, b;
    Roots() {
        for (const char* name : {"a", "b"}) {
            const QString root = dir.filePath(QLatin1String(name));
            QDir().mkpath(root);
            QFile ini(root + QStringLiteral("/vellorin.ini"));
            ini.open(QIODevice::WriteOnly);
            ini.write("[database]\npassword=bench-password\n");
            ini.close();
            writeDatabase(content, "bench-password",
                          (root + QStringLiteral("/data.mdb")).toStdString());
        }
        a = dir.filePath(QStringLiteral("a"));
        b = dir.filePath(QStringLiteral("b"));
    }
};

Roots& roots() {
    static Roots r;
    return r;
}

QString lookup(TADODataSet& set, ContentTable table, int key, const QString& column) {
    set.setLookup(table, key);
    set.Open();
    LookupScope scope(set);
    return set.field(column);
}

void BM_RoundOnSharedConnection(benchmark::State& state) {
    setContentRoot(roots().a);
    TADODataSet set;
    const QString name = QStringLiteral("wit_name");
    lookup(set, ContentTable::wit, 1, name); // the connection is made outside the timing
    for (auto _ : state) {
        benchmark::DoNotOptimize(lookup(set, ContentTable::wit, 1, name));
        benchmark::DoNotOptimize(lookup(set, ContentTable::wit, 2, name));
        benchmark::DoNotOptimize(lookup(set, ContentTable::wit, 3, name));
    }
}
BENCHMARK(BM_RoundOnSharedConnection)->Unit(benchmark::kMicrosecond);

void BM_OpenOnNewConnection(benchmark::State& state) {
    TADODataSet set;
    const QString name = QStringLiteral("wit_name");
    bool first = true;
    for (auto _ : state) {
        setContentRoot(first ? roots().a : roots().b);
        first = !first;
        benchmark::DoNotOptimize(lookup(set, ContentTable::wit, 1, name));
    }
}
BENCHMARK(BM_OpenOnNewConnection)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
