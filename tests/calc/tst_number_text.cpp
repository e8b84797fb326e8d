#include <QTest>
class TestNumberText : public QObject { Q_OBJECT };
QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_number_text.moc"
