#include "sales/returns/f_motivo_devolucao.h"

#include "frame/korva_lookups.h"
#include "platform/ui/form_classes.h"

namespace korva::sales {

TF_MotivoDevolucao* F_MotivoDevolucao = nullptr;

namespace {

const char* const kSqlMotivoDevolucao =
    "SELECT /*PRG#5134*/ CODIGO_MOTIVO_DEVOLUCAO_VENDA, DESCRICAO, GERA_ENTRADA_ESTOQUE, EFETUA_ABATIMENTO_TITULO, "
    "CODIGO_BAIXA_DEVOLUCAO, DEDUZIR_COTA_VENDA, GERA_DEBITO_COMISSAO_AGENTE, INSTRUCAO_COBRANCA_COM_ENVIO, "
    "INSTRUCAO_COBRANCA_SEM_ENVIO, QUEBRA_PESO, CONFIRMAR_MOTIVO, ID_SETOR_OCORRENCIA_DEVOLUCAO, ATIVO, "
    "DECODE(NVL(QUEBRA_PESO, 0), 0, 'Não', 'Sim') DESCRICAO_QUEBRA_PESO, "
    "DECODE(NVL(CONFIRMAR_MOTIVO, 0), 0, 'Não', 'Sim') DESCRICAO_CONFIRMAR "
    "FROM korva_ven.motivo_devolucao_venda WHERE ATIVO = :ATIVO ORDER BY CODIGO_MOTIVO_DEVOLUCAO_VENDA";

const char* const kSqlInsereMotivo =
    "INSERT INTO korva_ven.motivo_devolucao_venda (CODIGO_MOTIVO_DEVOLUCAO_VENDA, DESCRICAO, QUEBRA_PESO, "
    "CONFIRMAR_MOTIVO, ID_SETOR_OCORRENCIA_DEVOLUCAO, ATIVO) VALUES (:CODIGO_MOTIVO_DEVOLUCAO_VENDA, :DESCRICAO, "
    ":QUEBRA_PESO, :CONFIRMAR_MOTIVO, :ID_SETOR_OCORRENCIA_DEVOLUCAO, :ATIVO)";

const char* const kSqlModificaMotivo =
    "UPDATE korva_ven.motivo_devolucao_venda SET DESCRICAO = :DESCRICAO, QUEBRA_PESO = :QUEBRA_PESO, "
    "CONFIRMAR_MOTIVO = :CONFIRMAR_MOTIVO, ID_SETOR_OCORRENCIA_DEVOLUCAO = :ID_SETOR_OCORRENCIA_DEVOLUCAO, "
    "ATIVO = :ATIVO WHERE CODIGO_MOTIVO_DEVOLUCAO_VENDA = :OLD_CODIGO_MOTIVO_DEVOLUCAO_VENDA";

const char* const kSqlExcluiMotivo =
    "DELETE FROM korva_ven.motivo_devolucao_venda WHERE CODIGO_MOTIVO_DEVOLUCAO_VENDA = "
    ":OLD_CODIGO_MOTIVO_DEVOLUCAO_VENDA";

const char* const kSqlSetorOcorrencia =
    "SELECT /*PRG#5134*/ ID_SETOR_OCORRENCIA_DEVOLUCAO, DESCRICAO FROM korva_ven.setor_ocorrencia_devolucao "
    "ORDER BY DESCRICAO";

const char* SimNao(const data::Field& campo) { return campo.AsInteger() != 0 ? "Sim" : "Não"; }

}  // namespace

KORVA_REGISTER_FORM(TF_MotivoDevolucao);

TF_MotivoDevolucao::TF_MotivoDevolucao(TComponent* owner) : TF_EntryGrid2(owner) {
  SetName("F_MotivoDevolucao");
  Caption = "Motivo Devolução";
  F_MotivoDevolucao = this;

  Q_MotivoDevolucao.Name = "Q_MotivoDevolucao";
  Q_MotivoDevolucao.SQL.SetText(kSqlMotivoDevolucao);
  UpdQ_MotivoDevolucao.Name = "UpdQ_MotivoDevolucao";
  UpdQ_MotivoDevolucao.InsertSQL.SetText(kSqlInsereMotivo);
  UpdQ_MotivoDevolucao.ModifySQL.SetText(kSqlModificaMotivo);
  UpdQ_MotivoDevolucao.DeleteSQL.SetText(kSqlExcluiMotivo);
  Q_MotivoDevolucao.SetUpdateObject(&UpdQ_MotivoDevolucao);
  Q_MotivoDevolucao.SetCachedUpdates(true);
  Q_MotivoDevolucao.OnNewRecord = [this](data::DataSet& d) { Q_MotivoDevolucaoNewRecord(d); };
  Q_MotivoDevolucao.BeforePost = [this](data::DataSet& d) { Q_MotivoDevolucaoBeforePost(d); };
  DS_MotivoDevolucao.SetDataSet(&Q_MotivoDevolucao);
  MainTable = &Q_MotivoDevolucao;

  rdgAtivos = Add<TRadioGroup>("rdgAtivos");
  rdgAtivos->Align = alTop;
  rdgAtivos->Columns = 2;
  rdgAtivos->Items.Add("Ativo");
  rdgAtivos->Items.Add("Inativo");
  rdgAtivos->SetItemIndex(0);
  rdgAtivos->OnClick = [this](TObject* sender) { rdgAtivosClick(sender); };

  DBGrid1 = Add<TDBGrid>("DBGrid1");
  DBGrid1->Align = alClient;
  DBGrid1->SetDataSource(&DS_MotivoDevolucao);
  DBGrid1->Options = {dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgRowSelect,
                      dgAlwaysShowSelection};
  DBGrid1->ReadOnly = true;
  DBGrid1->AddColumn("CODIGO_MOTIVO_DEVOLUCAO_VENDA", "Código", 60);
  DBGrid1->AddColumn("DESCRICAO", "Descrição", 300);
  DBGrid1->AddColumn("DESCRICAO_QUEBRA_PESO", "Quebra de Peso", 90);
  DBGrid1->AddColumn("DESCRICAO_CONFIRMAR", "Confirmar Motivo", 100);
  DBGrid1->OnDblClick = [this](TObject* sender) { B_AlteraClick(sender); };
  DBGrid1->OnTitleClick = [this](TColumn* column) { OnCliqueTitulo(column); };
  Grid = DBGrid1;
  B_Print->Enabled = true;
  B_Novo->OnClick = [this](TObject* sender) { B_NovoClick(sender); };

  detalhe_ = CreateOwned<TF_MotivoDevolucaoDetalhe>(*this, *this);
}

// The editor, owned by the list, is freed with the list's components, before the list's own
// members (the data source it is bound to) go.
TF_MotivoDevolucao::~TF_MotivoDevolucao() {
  if (F_MotivoDevolucao == this) F_MotivoDevolucao = nullptr;
}

void TF_MotivoDevolucao::AbreLista() {
  Q_MotivoDevolucao.Close();
  Q_MotivoDevolucao.ParamByName("ATIVO").SetValue(Variant(rdgAtivos->ItemIndex() == 1 ? 0 : 1));
  Q_MotivoDevolucao.Open();
}

void TF_MotivoDevolucao::FormShow(TObject* Sender) {
  AbreLista();
  TF_EntryGrid2::FormShow(Sender);
}

void TF_MotivoDevolucao::rdgAtivosClick(TObject* /*Sender*/) {
  AbreLista();
  if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
}

void TF_MotivoDevolucao::B_NovoClick(TObject* /*Sender*/) { detalhe_->NovoRegistro(*MainTable); }

void TF_MotivoDevolucao::B_AlteraClick(TObject* Sender) {
  TF_EntryGrid2::B_AlteraClick(Sender);
  detalhe_->AlteraRegistro(*MainTable);
}

void TF_MotivoDevolucao::B_ExcluiClick(TObject* Sender) {
  TF_EntryGrid2::B_ExcluiClick(Sender);
  detalhe_->ExcluiRegistro(*MainTable);
}

void TF_MotivoDevolucao::Q_MotivoDevolucaoNewRecord(data::DataSet& DataSet) {
  DataSet.FieldByName("CODIGO_MOTIVO_DEVOLUCAO_VENDA")
      .SetValue(Variant(ProximoValorSequencia("korva_ven.Sq_Motivo_Devolucao_Venda")));
  DataSet.FieldByName("QUEBRA_PESO").SetValue(Variant(0));
  DataSet.FieldByName("CONFIRMAR_MOTIVO").SetValue(Variant(1));
  DataSet.FieldByName("DESCRICAO_CONFIRMAR").SetAsString("Sim");
  DataSet.FieldByName("DESCRICAO_QUEBRA_PESO").SetAsString("Não");
  DataSet.FieldByName("ATIVO").SetValue(Variant(1));
}

void TF_MotivoDevolucao::Q_MotivoDevolucaoBeforePost(data::DataSet& DataSet) {
  DataSet.FieldByName("DESCRICAO_QUEBRA_PESO").SetAsString(SimNao(DataSet.FieldByName("QUEBRA_PESO")));
  DataSet.FieldByName("DESCRICAO_CONFIRMAR").SetAsString(SimNao(DataSet.FieldByName("CONFIRMAR_MOTIVO")));
}

KORVA_REGISTER_FORM_ON(TF_MotivoDevolucaoDetalhe, TF_MotivoDevolucao);

TF_MotivoDevolucaoDetalhe::TF_MotivoDevolucaoDetalhe(TComponent* owner, TF_MotivoDevolucao& lista)
    : TF_DetailGrid2(owner), lista_(lista) {
  Caption = "Motivo Devolução Detalhe";
  data::DataSource* fonte = &lista_.DS_MotivoDevolucao;
  Q_SetorOcorrenciaDevolucao.Name = "Q_SetorOcorrenciaDevolucao";
  Q_SetorOcorrenciaDevolucao.SQL.SetText(kSqlSetorOcorrencia);
  DS_SetorOcorrenciaDevolucao.SetDataSet(&Q_SetorOcorrenciaDevolucao);

  Add<TLabel>("LabelCodigo")->Caption = "Código";
  DBTextCodigo = Add<TDBText>("DBTextCodigo");
  DBTextCodigo->SetDataSource(fonte);
  DBTextCodigo->SetDataField("CODIGO_MOTIVO_DEVOLUCAO_VENDA");
  Add<TLabel>("LabelDescricao")->Caption = "Descrição";
  DBEdit1 = Add<TDBEdit>("DBEdit1");
  DBEdit1->SetDataSource(fonte);
  DBEdit1->SetDataField("DESCRICAO");
  const auto caixa = [&](const char* nome, const char* coluna, const char* rotulo) {
    TDBCheckBox* box = Add<TDBCheckBox>(nome);
    box->Caption = rotulo;
    box->SetValueChecked("1");
    box->SetValueUnchecked("0");
    box->SetDataSource(fonte);
    box->SetDataField(coluna);
    return box;
  };
  ckbQuebraPeso = caixa("ckbQuebraPeso", "QUEBRA_PESO", "Quebra de Peso");
  ckbConfirmar = caixa("ckbConfirmar", "CONFIRMAR_MOTIVO", "Confirmar Motivo na Recepção Física");
  ckbAtivo = caixa("ckbAtivo", "ATIVO", "Ativo");
  Add<TLabel>("LabelSetorOcorrencia")->Caption = "Setor Ocorrência";
  cmbSetorOcorrenciaDevolucao = Add<TDBLookupComboBox>("cmbSetorOcorrenciaDevolucao");
  cmbSetorOcorrenciaDevolucao->ListSource = &DS_SetorOcorrenciaDevolucao;
  cmbSetorOcorrenciaDevolucao->KeyField = "ID_SETOR_OCORRENCIA_DEVOLUCAO";
  cmbSetorOcorrenciaDevolucao->ListField = "DESCRICAO";
  cmbSetorOcorrenciaDevolucao->SetDataSource(fonte);
  cmbSetorOcorrenciaDevolucao->SetDataField("ID_SETOR_OCORRENCIA_DEVOLUCAO");
  FirstTabField = DBEdit1;
}

void TF_MotivoDevolucaoDetalhe::FormShow(TObject* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  // A weight loss already saved on a reason stays: only a new reason or one without it may change.
  data::Query& motivo = lista_.Q_MotivoDevolucao;
  ckbQuebraPeso->ReadOnly =
      motivo.State() != data::dsInsert && motivo.FieldByName("QUEBRA_PESO").AsInteger() == 1;
  Q_SetorOcorrenciaDevolucao.Close();
  Q_SetorOcorrenciaDevolucao.Open();
}

void TF_MotivoDevolucaoDetalhe::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_DetailGrid2::FormClose(Sender, Action);
  if (Action == caNone) return;
  Q_SetorOcorrenciaDevolucao.Close();
  lista_.AbreLista();
  if (lista_.DBGrid1->CanFocus()) lista_.DBGrid1->SetFocus();
}

}  // namespace korva::sales
