# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Spoken answers, made at test time with a speech synthesiser and decided by the real
# decoder and English model.
vellorin_test(tst_recogniser LIBS input content)
add_dependencies(tst_recogniser content_root speech_dict)
set_tests_properties(tst_recogniser PROPERTIES TIMEOUT 240)
