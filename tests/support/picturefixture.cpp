// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/picturefixture.h"

#include "support/testsupport.h"

#include <QtTest>

namespace picturecheck
{

void PictureFixture::initTestCase()
{
    // QVERIFY returns on failure, so without a scratch folder the program is not started here and
    // none of the tests run.
    QVERIFY(m_scratch.isValid());
    testsupport::startProgram();
}

void PictureFixture::init()
{
    Module1::Tovrin &w = Module1::tovrin();
    w.scrSCROLL.setValue(16380);
    w.scrSCROLL2.setValue(16380);
}

} // namespace picturecheck
