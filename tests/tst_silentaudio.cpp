// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The environment names a sound driver that cannot open (as SDL_AUDIODRIVER=alsa does on
// a machine without a card): one notice, then the whole game plays silently.
#include "application.h"
#include "howmanyform.h"
#include "mainform.h"
#include "testsupport.h"
#include "wsform.h"

#include <QRadioButton>
#include <QtTest>

class TestSilentAudio : public QObject {
    Q_OBJECT
private slots:
    void everyRoundWorksSilently() {
        QVERIFY(!qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"));
        const ContentCopy content;
        ReportRecorder reports;
        prepareApplication();
        Windows w;
        auto menu = createWindows(w);
        menu->show();
        menu->runCreationHandler();
        QCOMPARE(reports.reports.size(), 1);
        QVERIFY2(reports.reports[0].startsWith(u"No sound device could be opened"),
                 qPrintable(reports.reports[0]));
        reports.reports.clear();
        QVERIFY(menu->mplay_main->isOpen());
        QTest::mouseClick(menu->rad_music2, Qt::LeftButton);

        w.form_howmany->show();
        QTest::mouseClick(w.form_howmany->img_n[w.form_howmany->count() - 1], Qt::LeftButton);
        QVERIFY(w.form_howmany->button_again->isVisible());
        // It plays, on SDL's silent driver, not the one the environment named.
        QVERIFY(w.form_howmany->mplay_howmany->isPlaying());
        QTest::mouseClick(w.form_howmany->button_again, Qt::LeftButton);
        QVERIFY(!w.form_howmany->button_again->isVisible());
        QTest::mouseClick(w.form_howmany->button_exit, Qt::LeftButton);

        w.form_ws->show();
        QCOMPARE(w.form_ws->mplay_ws->openFile(), contentpath::whatSound(w.form_ws->sound()));
        QTest::mouseClick(w.form_ws->gif_yx, Qt::LeftButton);
        QTest::mouseClick(w.form_ws->label_t[w.form_ws->answer() - 1], Qt::LeftButton);
        QVERIFY(w.form_ws->button_again->isVisible());
        QTest::mouseClick(w.form_ws->button_exit, Qt::LeftButton);
        QVERIFY2(reports.reports.isEmpty(), qPrintable(reports.reports.join(u'\n')));

        // A damaged file is still reported: silence does not hide faults.
        content.write(QStringLiteral("sound/howmany/dog_yes.wav"), "not a wave");
        w.form_howmany->show();
        QTest::mouseClick(w.form_howmany->img_n[w.form_howmany->count() - 1], Qt::LeftButton);
        QCOMPARE(reports.reports.size(), 1);
        QVERIFY(reports.reports[0].contains(u"sound/howmany/dog_yes.wav"));
        reports.reports.clear();
        menu.reset();
        SoundChannel::stopAudio();
    }
};

QTEST_MAIN(TestSilentAudio)
#include "tst_silentaudio.moc"
