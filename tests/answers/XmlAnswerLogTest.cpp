// The LOG.APP sentence of each element the touch-screen scales answer, between the block's
// opening and closing lines.
#include "answers/AnswerFixture.h"
#include "answers/xml/XmlAnswerReader.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/TextFile.h"
#include "platform/files/TransferLog.h"

#include <gtest/gtest.h>

namespace talvero::answers::test {
namespace {

class XmlAnswerLog : public AnswerTest {};

// Each element is read alone and must log one sentence made from its mode and its key fields. Mode
// "write" ends in INSERITO/MODIFICATO and "delete" in CANCELLAZIONE; department 0 is written as
// RETE GENERALE instead of a number. The widths differ by sentence: department 1 is 0001 for an
// article, but keyboard 2 is 002 in the fixed-key sentences.
TEST_F(XmlAnswerLog, EachElementWritesItsSentence)
{
    // The sentences are compared exactly, so their blanks count: key_shift_state 1 puts SHIFT and
    // two blanks before INSERITO/MODIFICATO, while state 0 leaves the word out and keeps a single
    // blank. Some values are not padded, such as the type 2 and the lot text A:7 of a traceability
    // lot.
    const struct {
        const char* element;
        const char* sentence;
    } cases[] = {
        {"<articles><article mode=\"write\"><department_no>1</department_no><plu_no>4</plu_no></article></articles>",
         "REPARTO 0001 PLU 000004 INSERITO/MODIFICATO"},
        {"<articles><article mode=\"delete\"><department_no>0</department_no><plu_no>12</plu_no></article></articles>",
         "RETE GENERALE PLU 000012 CANCELLAZIONE"},
        {"<departments><department mode=\"write\"><department_no>2</department_no></department></departments>",
         "REPARTO 0002 INSERITO/MODIFICATO"},
        {"<article_groups><article_group mode=\"write\"><department_no>1</department_no>"
         "<article_group_no>8</article_group_no></article_group></article_groups>",
         "REPARTO 0001 GRUPPO 0008 INSERITO/MODIFICATO"},
        {"<barcodes><barcode mode=\"write\"><barcode_no>3</barcode_no><barcode_type>1</barcode_type></barcode>"
         "</barcodes>",
         "BARCODE 03 TIPO 01 INSERITO/MODIFICATO"},
        {"<tares><tare mode=\"write\"><department_no>1</department_no><tare_no>5</tare_no></tare></tares>",
         "REPARTO 0001 TARA 0005 INSERITO/MODIFICATO"},
        {"<texts><text mode=\"write\"><text_no>7</text_no><text_type>2</text_type></text></texts>",
         "TESTO 0007 TIPO 02 INSERITO/MODIFICATO"},
        {"<department_specific_labels><department_specific_label mode=\"write\"><department_no>1</department_no>"
         "<label_template>ET1</label_template></department_specific_label></department_specific_labels>",
         "REPARTO 0001 ETICHETTA ET1 INSERITO/MODIFICATO"},
        {"<article_specific_labels><article_specific_label mode=\"write\"><department_no>1</department_no>"
         "<plu_no>4</plu_no><label_template>ET2</label_template></article_specific_label></article_specific_labels>",
         "REPARTO 0001 PLU 000004 ETICHETTA ET2 INSERITO/MODIFICATO"},
        {"<articles_ingredients><ingredients mode=\"write\"><department_no>1</department_no><plu_no>4</plu_no>"
         "</ingredients></articles_ingredients>",
         "REPARTO 0001 PLU 000004 INGREDIENTI INSERITO/MODIFICATO"},
        {"<article_proof_of_origin_assignments><article_proof_of_origin_assignment mode = \"write\">"
         "<department_no>1</department_no><plu_no>4</plu_no></article_proof_of_origin_assignment>"
         "</article_proof_of_origin_assignments>",
         "REPARTO 0001 PLU 000004 ASSEGN. TRACCIABILITA' INSERITO/MODIFICATO"},
        {"<proof_of_origin_lots><proof_of_origin_lot mode=\"write\"><proof_of_origin_type>2</proof_of_origin_type>"
         "<lot_id>A:7</lot_id></proof_of_origin_lot></proof_of_origin_lots>",
         "LOTTI TRACCIABILITA' A:7 TIPO 2 INSERITO/MODIFICATO"},
        {"<operators><operator mode=\"write\"><operator_no>9</operator_no></operator></operators>",
         "OPERATORE 0009 INSERITO/MODIFICATO"},
        {"<keyboard_layout_configuration mode=\"write\"><keyboard_no>2</keyboard_no><key_no>15</key_no>"
         "<key_shift_state>1</key_shift_state></keyboard_layout_configuration>",
         "TASTI FISSI: REPARTO 002 TASTO 015 SHIFT  INSERITO/MODIFICATO"},
        {"<keyboard_layout_configuration mode=\"write\"><keyboard_no>2</keyboard_no><key_no>16</key_no>"
         "<key_shift_state>0</key_shift_state></keyboard_layout_configuration>",
         "TASTI FISSI: REPARTO 002 TASTO 016 INSERITO/MODIFICATO"},
        {"<selfservice_keyboard_layout_configuration mode=\"write\"><keyboard_no>3</keyboard_no><key_no>20</key_no>"
         "</selfservice_keyboard_layout_configuration>",
         "TASTI PITTO: REPARTO 003 TASTO 020 INSERITO/MODIFICATO"},
        {"<date_time mode=\"write\"></date_time>", "DATA/ORA BILANCE AGGIORNATA"},
    };
    const QString answer = files::ProgramFile(QStringLiteral("xmlcmd_rd.xml"));
    for (const auto& c : cases) {
        // The comparison below takes in the whole log, so it has to start again for each case;
        // otherwise the sentences of the cases before would stand in front.
        files::RestartTransferLog(-1);
        // The element goes in as one line of text, so its nested tags have to be found inside the
        // line and not just at its start.
        files::WriteLines(answer, {"<scaledata>", QString::fromLatin1(c.element), "</scaledata>"});
        int16_t flag = 0;
        // A reading that fails ends the test here, while a wrong sentence below is reported with
        // its element and the remaining cases still run.
        ASSERT_TRUE(InterpretXmlCmd(answer, flag)) << c.element;
        EXPECT_EQ(log(), (QStringList{"INIZIO TRANSAZIONE", QString::fromLatin1(c.sentence), "FINE TRANSAZIONE"}))
            << c.element;
    }
}

// The answer is read four characters at a time: its tags, its "=" and a '?' (which looks like
// markup to that test) are found wherever they stand in a group.
TEST_F(XmlAnswerLog, TagsAreFoundAtEveryPlaceOfTheText)
{
    const QString answer = files::ProgramFile(QStringLiteral("xmlcmd_rd.xml"));
    // Eight shifts take a tag twice through the four places of a group. Shift 0 puts "<articles>"
    // at offset 0 of its line and "<article" at 10; shift 1 puts them at 1 and 12.
    for (int shift = 0; shift < 8; ++shift) {
        // The padding is the first characters of the pattern: shift 3 gives "?x?", so a '?' stands
        // right before a tag. The same number of blanks goes around "mode=", which moves the "="
        // and the quoted value independently of the tags.
        const QString pad = QStringLiteral("?x?y?z?w").left(shift);
        const QString blanks(shift, u' ');
        files::RestartTransferLog(-1);
        files::WriteLines(answer, {"<scaledata>", pad + "<articles>" + pad + "<article" + blanks + " mode=" + blanks
                                       + "\"write\">" + pad + "<department_no>1</department_no>" + pad
                                       + "<plu_no>4</plu_no>" + pad + "</article>" + pad + "</articles>",
                                   "</scaledata>"});
        int16_t flag = 0;
        ASSERT_TRUE(InterpretXmlCmd(answer, flag)) << shift;
        // The expected log is the same for each shift: loose text between the elements must
        // neither add a line nor get into the department and PLU numbers.
        EXPECT_EQ(log(), (QStringList{"INIZIO TRANSAZIONE", "REPARTO 0001 PLU 000004 INSERITO/MODIFICATO",
                                      "FINE TRANSAZIONE"}))
            << shift;
    }
}

}  // namespace
}  // namespace talvero::answers::test
