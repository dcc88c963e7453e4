// The manual-invoice header's tax lines: regenerating them on the server, the reprocess button,
// and the tax lines typed by hand with their defaults and checks.
#include <string>

#include "frame/korva_lookups.h"
#include "invoicing/nota_avulsa/f_nota_avulsa.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe_tributacao.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

namespace {

// Looks after the tax lines of the note open in the header: a server statement rebuilds them, and
// the clerk adds, changes or removes lines through the dialog held in tributacao_. Scrolling
// decides whether the current line may be changed, inserting fills its key and defaults, and
// posting checks it and fills its description columns. Reprocessing and adding both call Grava and
// put the note back into edit before they touch the lines. A refusal while posting ends in Abort,
// so the line stays unposted.
constexpr const char* kSqlTipoImpostoSaida = R"(/*PRG #4486*/
SELECT COUNT(1)
  FROM korva_fis.PAIS_TIPO_IMPOSTO PTI, korva_fis.TIPO_IMPOSTO TI, korva_fis.EMPRESA E
 WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND PTI.SEQUENCIAL_PAIS = E.SEQUENCIAL_PAIS
   AND PTI.CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO
   AND TI.CODIGO_TIPO_IMPOSTO = PTI.CODIGO_TIPO_IMPOSTO
   AND TI.SAIDA = 1)";

// The tax lines the server generates; on a note of a company that issues NF-e they are only
// replaced by generating them again.
bool GeradaPeloServidor(const data::DataSet& tributacao) {
  // The empty test comes first, since an empty set has no current row whose ORIGEM could be read.
  return !tributacao.IsEmpty() && tributacao.FieldByName("ORIGEM").AsString() == "A";
}

// SetFocus raises on a control that is hidden or disabled, so such a control, or a null one, is
// passed over.
void Focaliza(TWinControl* edit) {
  if (edit != nullptr && edit->CanFocus()) edit->SetFocus();
}

}  // namespace

// With utiliza_nfe at 1 the statement runs unconditionally. Otherwise the lines are reopened first
// to see whether there are any: existing lines are regenerated without a question, and an empty
// set is generated only when reprocesso is 1 and the clerk answers yes. So with utiliza_nfe 0, no
// lines and reprocesso 0, nothing is generated.
void TF_Nota_Avulsa_Detalhe::GerarTributacaoNota(int reprocesso) {
  Q_Gera_Tributacao.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(ChaveNota());
  if (utiliza_nfe == 1) {
    Q_Gera_Tributacao.ExecSQL();
  } else {
    ReabreTributacao();
    if (!Q_Tributacao.IsEmpty()) {
      Q_Gera_Tributacao.ExecSQL();
    } else if (reprocesso == 1 &&
               MessageDlg("Atenção! O sistema irá reprocessar a Tributação Saída! Deseja continuar?", mtInformation,
                          mbYesNo) == mrYes) {
      Q_Gera_Tributacao.ExecSQL();
    }
  }
  // ExecSQL changes the table but not a dataset that is already open, so the lines are read again
  // to show the result.
  ReabreTributacao();
}

void TF_Nota_Avulsa_Detalhe::b_ReprocessaTributacaoClick(TObject* /*Sender*/) {
  Grava();
  Nota().Edit();
  GerarTributacaoNota(1);
}

void TF_Nota_Avulsa_Detalhe::B_Adiciona_TribClick(TObject* /*Sender*/) {
  Grava();
  Nota().Edit();
  tributacao_->NovoRegistro(Q_Tributacao);
}

void TF_Nota_Avulsa_Detalhe::B_Modifica_TribClick(TObject* /*Sender*/) {
  tributacao_->AlteraRegistro(Q_Tributacao);
}

void TF_Nota_Avulsa_Detalhe::B_Exclui_TribClick(TObject* /*Sender*/) {
  tributacao_->ExcluiRegistro(Q_Tributacao);
}

void TF_Nota_Avulsa_Detalhe::Q_TributacaoAfterScroll(data::DataSet& /*DataSet*/) { CondicaoTributacao(); }

// Judges the current row, which is why it runs after each scroll. Under the transfer restriction,
// or when PodeHabilitar says no, it returns without touching the buttons, leaving whatever state
// was set elsewhere.
void TF_Nota_Avulsa_Detalhe::CondicaoTributacao() {
  if (RestricaoTransferencia || !PodeHabilitar()) return;
  const bool permitido = !(GeradaPeloServidor(Q_Tributacao) && utiliza_nfe == 1);
  HabilitaBotoesTributacao(permitido);
}

// Modifica3 and Exclui3 follow the two buttons, so that both ways to a command agree. Adding a
// line is not governed here.
void TF_Nota_Avulsa_Detalhe::HabilitaBotoesTributacao(bool enabled) {
  for (TControl* botao : std::initializer_list<TControl*>{B_Modifica_Trib, B_Exclui_Trib}) botao->Enabled = enabled;
  Modifica3->Enabled = enabled;
  Exclui3->Enabled = enabled;
}

// The key is drawn at insert, before the line is posted, so a cancelled line leaves a gap in the
// sequence. Kind 1 is the one described as "Tributado" on posting.
void TF_Nota_Avulsa_Detalhe::Q_TributacaoAfterInsert(data::DataSet& DataSet) {
  DataSet.FieldByName("SEQUENCIAL_TRIBUTACAO_SAIDA").SetAsFloat(ProximoValorSequencia("korva_fis.sq_tributacao_saida"));
  DataSet.FieldByName("SEQUENCIAL_NOTA_SAIDA").SetValue(ChaveNota());
  DataSet.FieldByName("CODIGO_TIPO_TRIBUTACAO").SetAsFloat(1);
  for (const char* zero : {"BASE_CALCULO", "ALIQUOTA", "IMPOSTO_DEBITADO"}) DataSet.FieldByName(zero).SetAsFloat(0);
}

void TF_Nota_Avulsa_Detalhe::Q_TributacaoBeforePost(data::DataSet& DataSet) {
  const auto campo = [&](const char* nome) -> data::Field& { return DataSet.FieldByName(nome); };
  TWinControl* cfopDialogo = tributacao_->DBEdit1;
  // Abort raises, so code after a call to recusa can rely on the check having passed.
  const auto recusa = [&](const std::string& mensagem, bool foca) {
    MessageDlg(mensagem, mtError, {mbOK});
    if (foca) Focaliza(cfopDialogo);
    Abort();
  };

  double cfop = 0;
  if (campo("CODIGO_NATUREZA_OPERACAO").IsNull() || !TryStrToFloat(campo("CODIGO_NATUREZA_OPERACAO").AsString(), cfop))
    recusa("Natureza de Operação inexistente !", true);
  std::string nome;
  if (!NaturezaPermitida(campo("CODIGO_NATUREZA_OPERACAO").Value(), nome)) {
    Focaliza(cfopDialogo);
    Abort();
  }
  campo("NOME_NATUREZA_OPERACAO").SetAsString(nome);
  campo("CODIGO_NOME_NATUREZA_OPERACAO").SetAsString(campo("CODIGO_NATUREZA_OPERACAO").AsString() + " - " + nome);
  // Kinds count from 1 and the array from 0: kind 2 reads index 1, "Isentas". Kind 4 has an empty
  // description, and so has a kind outside 1 to 5.
  static const char* const kTipos[] = {"Tributado", "Isentas", "Outras", "", "Substituicao"};
  const int tipo = campo("CODIGO_TIPO_TRIBUTACAO").AsInteger();
  campo("DESCRICAO_TIPO_TRIBUTACAO").SetAsString(tipo >= 1 && tipo <= 5 ? kTipos[tipo - 1] : "");

  data::Query saida("Data_Base");
  saida.Name = "Q_TipoImpostoSaida";
  saida.SQL.SetText(kSqlTipoImpostoSaida);
  saida.ParamByName("CODIGO_EMPRESA").SetValue(Nota().FieldByName("CODIGO_EMPRESA").Value());
  saida.ParamByName("CODIGO_TIPO_IMPOSTO").SetValue(campo("CODIGO_TIPO_IMPOSTO").Value());
  saida.Open();
  // COUNT returns one row even when nothing matches, so the first field can be read without an
  // empty test. Zero means the tax is not an outbound tax of the country of the note's company.
  if (saida.Fields(0).AsInteger() == 0) recusa("Tipo imposto inválido !", false);

  // This runs when a line is changed as well as when it is added, so a line carrying one of these
  // codes cannot be posted through this dataset.
  const int imposto = campo("CODIGO_TIPO_IMPOSTO").AsInteger();
  if (imposto == 1 || imposto == 2 || imposto == 3 || imposto == 4 || imposto == 11)
    recusa("Tipo imposto inválido, não é permitido cadastrar manualmente o imposto informado!", false);
}

}  // namespace korva::invoicing
