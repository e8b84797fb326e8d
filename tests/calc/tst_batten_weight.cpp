#include <QTest>
class TestBattenWeight : public QObject { Q_OBJECT };
QTEST_APPLESS_MAIN(TestBattenWeight)
#include "tst_batten_weight.moc"
