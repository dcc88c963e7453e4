#include "notes/notas_fiscais/f_historico_alteracao_nf_saida.h"

#include "frame/sorting/title_sort.h"
#include "notes/notas_fiscais/notas_fiscais_queries.h"
#include "platform/ui/form_classes.h"

namespace korva::notes {

KORVA_REGISTER_FORM(TF_HistoricoAlteracaoNFSaida);

TF_HistoricoAlteracaoNFSaida::TF_HistoricoAlteracaoNFSaida(TComponent* owner) : TF_Single_Form5(owner) {
  Caption = "Histórico de alterações Efetuadas...";

  Q_Historico.Name = "Q_Historico";
  Q_Historico.SQL.SetText(kSqlHistorico);
  Q_Historico.BeforeOpen = [this](data::DataSet& dataSet) { Q_HistoricoBeforeOpen(dataSet); };
  DS_Historico.Name = "DS_Historico";
  DS_Historico.SetDataSet(&Q_Historico);

  DBGrid1 = Add<TDBGrid>("DBGrid1");
  DBGrid1->Align = alClient;
  DBGrid1->SetDataSource(&DS_Historico);
  DBGrid1->Options = {dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgRowSelect,
                      dgAlwaysShowSelection};
  DBGrid1->AddColumn("DATA", "Data", 110);
  DBGrid1->AddColumn("USUARIO", "Usuário", 90);
  DBGrid1->AddColumn("NOME_TABELA", "Tabela", 120);
  DBGrid1->AddColumn("NOME_CAMPO", "Campo", 150);
  DBGrid1->AddColumn("VALOR_ANTERIOR", "Valor Anterior", 180);
  DBGrid1->AddColumn("VALOR_NOVO", "Valor Novo", 180);
  DBGrid1->OnTitleClick = [this](TColumn* column) { DBGrid1TitleClick(column); };
}

void TF_HistoricoAlteracaoNFSaida::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  Q_Historico.Close();
  Q_Historico.Open();
}

void TF_HistoricoAlteracaoNFSaida::Q_HistoricoBeforeOpen(data::DataSet& /*DataSet*/) {
  Q_Historico.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(FSequencialNota);
}

void TF_HistoricoAlteracaoNFSaida::DBGrid1TitleClick(TColumn* Column) {
  OrdenaPorLinhas(Column, RegraWhere::SemMarcadorWhere);
}

}  // namespace korva::notes
