// The invoicing screen's delivery orders ("Ordem de Entrega", companies of line 'AGRI'): the
// generated or printed notes of a range of load lists, previewed one page group per load list.
#include "frame/korva_clausula_in.h"
#include "frame/print_forms/preview.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "invoicing/nota_faturada/f_faturamento_impressao_parametros.h"
#include "invoicing/nota_faturada/ordem_entrega_report.h"
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

namespace {

constexpr int kClausulaNotas = 0;

// The notes of the load lists of the range that were generated ('G') or printed ('I').
constexpr const char* kSqlNotasOrdemEntrega = R"(/*PRG# 4405*/
SELECT DISTINCT n.sequencial_romaneio, n.sequencial_nota_saida
  FROM korva_mat.nota_saida n
 WHERE n.sequencial_romaneio BETWEEN :romaneio_inicial AND :romaneio_final
   AND n.situacao IN ('G', 'I')
 ORDER BY n.sequencial_romaneio, n.sequencial_nota_saida)";

// The range dialog of the delivery orders has no boleto choices.
void EscondeOpcoesBoleto(TF_Faturamento_Impressao_Parametros& dialogo) {
  for (TControl* controle : std::initializer_list<TControl*>{dialogo.Label6, dialogo.boleto_1, dialogo.Label3,
                                                             dialogo.boleto_2, dialogo.Label4, dialogo.b_banco,
                                                             dialogo.CurrencyEdit1, dialogo.Label5,
                                                             dialogo.rgTipoImpressao})
    controle->Visible = false;
}

}  // namespace

void TF_Faturamento::b_ordem_entregaClick(TObject* /*Sender*/) {
  ComTimerParado([this] {
    if (F_Faturamento_Impressao_Parametros == nullptr) throw Exception("Diálogo de impressão não disponível.");
    TF_Faturamento_Impressao_Parametros& parametros = *F_Faturamento_Impressao_Parametros;
    EscondeOpcoesBoleto(parametros);
    if (parametros.ShowModal() != mrOk) return;

    data::Query notas;
    notas.Name = "Q_NotasOrdemEntrega";
    notas.SQL.SetText(kSqlNotasOrdemEntrega);
    notas.ParamByName("ROMANEIO_INICIAL").SetAsFloat(parametros.Romaneio_Inicial->Value());
    notas.ParamByName("ROMANEIO_FINAL").SetAsFloat(parametros.Romaneio_Final->Value());
    notas.Open();
    LimpaClausulaIn(kClausulaNotas);
    std::string lista;
    for (; !notas.Eof(); notas.Next()) {
      const Variant nota = notas.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant();
      InsereClausulaIn(kClausulaNotas, nota);
      lista += (lista.empty() ? "" : ",") + nota.AsString();
    }
    if (lista.empty()) {
      MessageDlg("Não há ordens de entrega a serem impressas !", mtInformation, {mbOK});
      return;
    }
    if (!ordemEntrega_) ordemEntrega_ = std::make_unique<nota_faturada::OrdemEntrega>();
    PreviewReport(*this, ordemEntrega_->Prepara());
  });
}

}  // namespace korva::invoicing
