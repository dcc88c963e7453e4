/*
 * Writes one text into the body remark of several notes at once. FormShow starts the memo with the
 * remark of the note the invoiced-notes grid stands on, and B_OKClick then walks the grid's marked
 * rows, moving the shared note query to each and running one update per note still in situation
 * 'G'. The query is the screen's own, so its position changes while the loop runs.
 */
#include "invoicing/nota_faturada/f_atualiza_observacao_nota.h"

#include "frame/korva_queries.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "platform/base/text.h"
#include "platform/ui/form_classes.h"

namespace korva {

namespace {

constexpr const char* kSqlSobrepor = R"(/*PRG#6320*/
UPDATE korva_mat.nota_saida
   SET observacoes_corpo = :observacao
 WHERE sequencial_nota_saida = :sequencial_nota_saida)";

// Oracle's || takes a null as empty, so a note without a remark ends up with a blank and then the
// new text.
constexpr const char* kSqlAcrescentar = R"(/*PRG#6320*/
UPDATE korva_mat.nota_saida
   SET observacoes_corpo = observacoes_corpo || ' ' || :observacao
 WHERE sequencial_nota_saida = :sequencial_nota_saida)";

}  // namespace

KORVA_REGISTER_FORM(TF_AtualizaObservacaoNota);

TF_AtualizaObservacaoNota::TF_AtualizaObservacaoNota(TComponent* owner) : TFilter(owner) {
  Caption = "Atualizar Observação das Notas ";
  GroupBox1 = Add<TGroupBox>("GroupBox1");
  GroupBox1->Caption = "Observação Corpo";
  Memo1 = Add<TMemo>("Memo1", GroupBox1);
  GroupBox2 = Add<TGroupBox>("GroupBox2");
  GroupBox2->Caption = "Opção";
  AdrockRadioButton1 = Add<TRadioButton>("AdrockRadioButton1", GroupBox2);
  AdrockRadioButton1->Caption = "Sobrepor";
  AdrockRadioButton1->SetChecked(true);
  AdrockRadioButton2 = Add<TRadioButton>("AdrockRadioButton2", GroupBox2);
  AdrockRadioButton2->Caption = "Acrescentar";
  OnShow = [this](TObject* sender) { FormShow(sender); };
}

void TF_AtualizaObservacaoNota::FormShow(TObject* /*Sender*/) {
  const data::Field& observacao = F_Nota_Faturada->Q_Nota_Fiscal.FieldByName("OBSERVACOES_CORPO");
  if (!observacao.IsNull()) Memo1->SetText(observacao.AsString());
}

void TF_AtualizaObservacaoNota::B_OKClick(TObject* Sender) {
  TF_Nota_Faturada& notas = *F_Nota_Faturada;
  data::Query& nota = notas.Q_Nota_Fiscal;
  const std::string sql = AdrockRadioButton1->Checked() ? kSqlSobrepor : kSqlAcrescentar;
  // The memo's lines as typed, without the line break its text ends with.
  std::string texto = Memo1->Text();
  // Only the last break goes: "A\r\nB\r\n" becomes "A\r\nB", so breaks between lines are stored.
  if (EndsStr("\r\n", texto)) texto.resize(texto.size() - 2);
  for (data::Bookmark marcada : notas.DBGrid1->SelectedRows().ItemList()) {
    nota.GotoBookmark(marcada);
    // A marked note in another situation is passed over without a message.
    if (nota.FieldByName("SITUACAO").AsString() != "G") continue;
    ExecutaSQL(sql, {{"observacao", Variant(texto)},
                     {"sequencial_nota_saida", nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value()}});
  }
  TFilter::B_OKClick(Sender);
}

}  // namespace korva
