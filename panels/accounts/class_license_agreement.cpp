/*
 * Shows the licence text in a frameless modal dialog and lets the caller decide what follows from
 * the result of exec(). The English HTML constant serves two ends: it is the source text for the
 * translators and, at run time, the key that tr() looks up. The constructor and the language
 * change handler both put it through tr() into the text browser, so the text follows the language
 * of the program while the dialog lives. A skin change takes a separate path and touches only the
 * style sheet. The dialog stores no answer and can be run again.
 */
#include "class_license_agreement.h"

#include "class_dialog_keys.h"
#include "class_style_sheet.h"
#include "ui_class_license_agreement.h"

namespace {

// The agreement in the form of Qt's rich-text export, translated as one text.
const char* const agreement_document = QT_TRANSLATE_NOOP(
    "class_license_agreement",
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
    "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
    "p, li { white-space: pre-wrap; }\n"
    "</style></head><body style=\" font-family:'Arial'; font-size:9pt; font-weight:400;"
    " font-style:normal;\">\n"
    "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px;"
    " -qt-block-indent:0; text-indent:0px;\">                                        SOFTWARE LICENSE"
    " AGREEMENT</p>"
    "\n"
    "<p style=\"-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px;"
    " margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><br /></p>"
    "\n"
    "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px;"
    " -qt-block-indent:0; text-indent:0px;\">Please read this Software License Agreement (the"
    " &quot;Agreement&quot;) carefully before you use the desktop software of the Roamlet position"
    " device (the &quot;Software&quot;). By pressing &quot;Accept&quot; you agree to be bound by the"
    " terms of this Agreement. If you do not agree, press &quot;Reject&quot;; the Software will then"
    " not set up your device.</p>"
    "\n"
    "<p style=\"-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px;"
    " margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><br /></p>"
    "\n"
    "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px;"
    " -qt-block-indent:0; text-indent:0px;\">1. Licence. You are granted a non-exclusive,"
    " non-transferable licence to install and use the Software on computers that you own or control,"
    " for the sole purpose of managing your own Roamlet device.</p>"
    "\n"
    "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px;"
    " -qt-block-indent:0; text-indent:0px;\">2. Restrictions. You may not rent, lease, sell or"
    " sublicense the Software, and you may not remove any notice of ownership from it. Copies that"
    " you make for backup must carry the same notices.</p>"
    "\n"
    "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px;"
    " -qt-block-indent:0; text-indent:0px;\">3. Ownership. The Software and its documentation remain"
    " the property of their authors. This Agreement grants you no rights other than those stated in"
    " it.</p>"
    "\n"
    "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px;"
    " -qt-block-indent:0; text-indent:0px;\">4. Device data. The Software reads and writes the data"
    " held by your device: its name, password, clock, members, messages, position logs and settings."
    " Position logs that you copy to this computer are stored in the program folder. You are"
    " responsible for the data you keep there and for who can reach it.</p>"
    "\n"
    "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px;"
    " -qt-block-indent:0; text-indent:0px;\">5. Password. The device password protects your device"
    " from use by others; keep it to yourself. If you choose to skip the password entry, anyone who"
    " can use this computer can log in to the device without it.</p>"
    "\n"
    "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px;"
    " -qt-block-indent:0; text-indent:0px;\">6. Position information. The positions recorded by the"
    " device may be inaccurate or missing, for example indoors or near tall buildings. Do not rely"
    " on the Software or the device where an error could cause injury, loss of life or damage to"
    " property.</p>"
    "\n"
    "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px;"
    " -qt-block-indent:0; text-indent:0px;\">7. Third-party services. Maps, address searches and"
    " social networks that the Software can use are provided by third parties under their own terms."
    " Their availability is not guaranteed.</p>"
    "\n"
    "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px;"
    " -qt-block-indent:0; text-indent:0px;\">8. Updates. Updates of the Software or of the device"
    " firmware may change or remove features. Installing an update means accepting the terms that"
    " come with it.</p>"
    "\n"
    "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px;"
    " -qt-block-indent:0; text-indent:0px;\">9. No warranty. The Software is provided &quot;as"
    " is&quot;, without warranty of any kind, express or implied, including warranties of"
    " merchantability, fitness for a particular purpose and non-infringement.</p>"
    "\n"
    "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px;"
    " -qt-block-indent:0; text-indent:0px;\">10. Limitation of liability. To the extent permitted by"
    " law, the authors are not liable for any damages arising from the use of, or the inability to"
    " use, the Software, including lost data and interrupted service.</p>"
    "\n"
    "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px;"
    " -qt-block-indent:0; text-indent:0px;\">11. Export. You may not export the Software to any"
    " country or person where this is forbidden by the export laws of Japan or of the country in"
    " which you use it.</p>"
    "\n"
    "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px;"
    " -qt-block-indent:0; text-indent:0px;\">12. Minors. If you are under the age of majority, a"
    " parent or guardian must read and accept this Agreement for you.</p>"
    "\n"
    "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px;"
    " -qt-block-indent:0; text-indent:0px;\">13. Termination. This licence ends automatically if you"
    " break any of its terms. When it ends you must stop using the Software and delete all copies of"
    " it.</p>"
    "\n"
    "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px;"
    " -qt-block-indent:0; text-indent:0px;\">14. Governing law. This Agreement is governed by the"
    " laws of Japan. The Tokyo District Court has exclusive jurisdiction over any dispute arising"
    " from it.</p>"
    "\n"
    "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px;"
    " -qt-block-indent:0; text-indent:0px;\">15. Entire agreement. This Agreement is the entire"
    " agreement between you and the authors about the Software. If a provision is found"
    " unenforceable, the remaining provisions stay in force.</p>"
    "\n"
    "<p style=\"-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px;"
    " margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><br /></p>"
    "\n"
    "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px;"
    " -qt-block-indent:0; text-indent:0px;\">By pressing &quot;Accept&quot; you confirm that you have"
    " read and understood this Agreement and that you agree to its terms.</p>"
    "\n"
    "<p style=\"-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px;"
    " margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><br /></p>"
    "\n"
    "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px;"
    " -qt-block-indent:0; text-indent:0px;\">Questions about this Agreement may be sent to the"
    " support address printed in the manual of your device.</p>"
    "</body></html>");

} // namespace

// The dialog is built once and may be shown many times, so everything here is lasting setup and
// nothing depends on a single run. The parent owns the dialog in the usual Qt way; the Ui object
// is a plain helper without a parent and belongs to this class.
class_license_agreement::class_license_agreement(QWidget* parent)
    : class_dialog_base(parent), ui(new Ui::class_license_agreement)
{
    // This has to be the first step: it creates the buttons and the text browser, and the ui
    // pointers used below have no valid target before it.
    ui->setupUi(this);
    // The two helpers get the form's buttons, so they can run only after setupUi(). The second one
    // also needs the dialog, as it ties a button to it.
    class_dialog_keys::set_default(ui->btnAccept);
    class_dialog_keys::set_cancel(this, ui->btnReject);
    // tr() searches in the context of this class, which is why the constant is marked with the
    // context "class_license_agreement". The whole document is one key: if a single character of
    // it changes, for example one space in clause 3, the old translation is no longer found and
    // the English source is shown until the translation files are updated.
    ui->textBrowser->setHtml(tr(agreement_document));
    // This replaces the whole set of window flags and does not add to it, so Qt::Dialog has to be
    // named again beside the frameless hint. Changing flags hides a visible window, which does no
    // harm here because the dialog is not shown yet.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The translucent background lets the style sheet draw the outline of the window. Some
    // platforms, Windows among them, need the frameless flag for it, so the two settings belong
    // together.
    setAttribute(Qt::WA_TranslucentBackground);
    // exec() makes a dialog modal by itself; this setting keeps it modal if it is opened with
    // show() or open() as well.
    setModal(true);
    // The locale governs how this widget and its children format numbers and dates. It does not
    // choose the language of tr(), so the agreement can still appear translated.
    setLocale(QLocale(QLocale::English, QLocale::AnyCountry));
}

class_license_agreement::~class_license_agreement()
{
    // Only the struct of pointers is freed here. The widgets it points to are children of the
    // dialog and are deleted by the QObject base destructor afterwards.
    delete ui;
}

// The login controller relays its own skin change to this slot, so the dialog is restyled even
// while it is hidden.
void class_license_agreement::slot_change_skin(int skin_id)
{
    // TD_SKIN_MODULE has to expand to a string literal, because QStringLiteral builds its data at
    // compile time. The dialog passes itself along with the skin id to get its own path.
    class_style_sheet::apply_or_report(
        this, class_style_sheet::skin_path(this, skin_id, QStringLiteral(TD_SKIN_MODULE)));
}

// Qt sends LanguageChange when a translator is installed or removed. Texts set once in the
// constructor would otherwise stay in the former language.
void class_license_agreement::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The order matters: retranslateUi() writes the texts of the form again, and for the
        // browser that could replace the agreement. Setting the document last makes it the text
        // that remains.
        ui->retranslateUi(this);
        ui->textBrowser->setHtml(tr(agreement_document));
    }
}
