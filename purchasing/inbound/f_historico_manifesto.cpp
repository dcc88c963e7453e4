/*
 * Shows the manifest events of one access key in a read-only grid, with the authority's answer in
 * a memo below. Grid and memo share DS_Historico, so the memo follows the grid's current row. The
 * inherited save button is turned into a refresh that runs the same query again.
 */
#include "purchasing/inbound/f_historico_manifesto.h"

#include "platform/ui/form_classes.h"

namespace korva::purchasing {

namespace {

// Each event has a numeric and a letter code with the same text: '2' and 'CC' both give "Ciência
// da Operação". DECODE has no default here, so another code leaves DESCR_EVENTO null. The id
// breaks ties between events of the same date, keeping the order steady.
constexpr const char* kSqlHistorico = R"(SELECT H.*,
       DECODE(H.EVENTO, '1', 'Confirmação da Operação', 'CO', 'Confirmação da Operação',
                        '2', 'Ciência da Operação', 'CC', 'Ciência da Operação',
                        '3', 'Desconhecimento', 'DO', 'Desconhecimento',
                        '4', 'Operação não Realizada', 'OR', 'Operação não Realizada',
                        'X', 'Desacordo') DESCR_EVENTO
  FROM korva_nfe.HISTORICO_MANIFESTO H
 WHERE H.CHAVE_ACESSO = :CHAVE
 ORDER BY H.DATA_EVENTO DESC, H.ID_HISTORICO_MANIFESTO DESC)";

// The answer memo shows this much of the authority's text.
constexpr int kRetornoVisivel = 512;

}  // namespace

KORVA_REGISTER_FORM(TF_HistoricoManifesto);

TF_HistoricoManifesto::TF_HistoricoManifesto(TComponent* owner) : TF_DetailGrid5(owner) {
  Caption = "Histórico de Manifestação do Destinatário";
  B_Novo->Visible = false;
  siLang_F_DetailGrid5.AddCaption("B_Grava", {"&Sincronizar", "&Sincronizar", "&Synchronize"});
  B_Grava->Caption = "&Sincronizar";
  B_Grava->Hint = "Envia Ciencia da Operação para verificar situação da nota";
  Q_Historico.Name = "Q_Historico";
  Q_Historico.SQL.SetText(kSqlHistorico);
  DS_Historico.SetDataSet(&Q_Historico);
  view_Historico = Add<TGridView>("view_Historico");
  view_Historico->SetDataSource(&DS_Historico);
  view_Historico->Editable = false;
  const struct {
    const char* campo;
    const char* titulo;
  } colunas[] = {{"CHAVE_ACESSO", "Chave"},
                 {"DESCR_EVENTO", "Evento"},
                 {"DATA_EVENTO", "Data Evento"},
                 {"USUARIO", "Usuário"},
                 {"JUSTIFICATIVA", "Justificativa"}};
  for (const auto& coluna : colunas) {
    TGridColumn* column = Add<TGridColumn>(std::string("view_Historico") + coluna.campo, view_Historico);
    column->FieldName = coluna.campo;
    column->Caption = coluna.titulo;
    column->Editing = false;
  }
  lblRetorno = Add<TLabel>("lblRetorno");
  lblRetorno->Caption = "   Retorno Web Service";
  memoRetorno = Add<TDBMemo>("memoRetorno");
  memoRetorno->SetDataSource(&DS_Historico);
  memoRetorno->SetDataField("WEBSERVICE_RETORNO");
  memoRetorno->ReadOnly = true;
  memoRetorno->MaxLength = kRetornoVisivel;
}

// Replaces the inherited save without calling it, so nothing is posted. The key is taken from the
// query's own parameter, overwriting `chave`, so the refresh stays on the key being shown; that
// parameter must already be bound.
void TF_HistoricoManifesto::B_GravaClick(TObject* /*Sender*/) {
  chave = Q_Historico.ParamByName("CHAVE").AsString();
  Q_Historico.Close();
  Q_Historico.ParamByName("CHAVE").SetAsString(chave);
  Q_Historico.Open();
}

}  // namespace korva::purchasing
