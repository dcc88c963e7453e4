#include "finance/banks/f_tipo_codbar.h"

#include "finance/banks/banco_controles.h"
#include "finance/banks/f_banco_detalhe.h"
#include "finance/receivables/titulo_receber_detalhe_pesquisa.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::finance {

namespace {

const char* const kSqlConfigBoleto =
    "SELECT SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, CODIGO_BANCO, TIPO, ORDEM, NOME_CAMPO, DESCRICAO, POSICAO,\n"
    "  TAMANHO, DESCRICAO_TIPO\n"
    "FROM korva_fin.v_config_boleto WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR ORDER BY TIPO, ORDEM";

const char* const kSqlColunasModalidade =
    "SELECT /*PRG#3496*/ COLUMN_NAME \"Nome do Campo\" FROM ALL_TAB_COLUMNS\n"
    "WHERE OWNER = 'KORVA_FIN' AND TABLE_NAME = 'TITULO_PAGAR_MODALIDADE' ORDER BY COLUMN_NAME";

// The next place of a field among the type's fields of its kind.
Variant ProximaOrdem(const Variant& tipoCodBar, const Variant& tipo) {
  return ValorSQL("SELECT NVL(MAX(ORDEM), 0) + 1 FROM korva_fin.config_boleto WHERE ID_TIPO_CODBAR = :tipo_codbar "
                  "AND TIPO = :tipo",
                  {{"tipo_codbar", tipoCodBar}, {"tipo", tipo}});
}

}  // namespace

bool CampoModalidadeValido(const std::string& campo) {
  return ValorSQL("SELECT COUNT(*) FROM ALL_TAB_COLUMNS WHERE OWNER = 'KORVA_FIN' AND "
                  "TABLE_NAME = 'TITULO_PAGAR_MODALIDADE' AND COLUMN_NAME = :campo",
                  {{"campo", Variant(UpperCase(Trim(campo)))}})
             .AsInteger() > 0;
}

KORVA_REGISTER_FORM_ON(TF_TipoCodBar, TF_Banco_Detalhe);

TF_TipoCodBar::TF_TipoCodBar(TComponent* owner, TF_Banco_Detalhe& banco) : TF_DetailGrid2(owner), banco_(banco) {
  Caption = "Tipo de CodBar";
  data::DataSource* fonte = &banco_.DS_TipoCodBar;
  Add<TLabel>("LabelCodigo")->Caption = "Código";
  DBTextCodigo = Add<TDBText>("DBTextCodigo");
  DBTextCodigo->SetDataSource(fonte);
  DBTextCodigo->SetDataField("ID_TIPO_CODBAR");
  DBEditDescricao = CampoRotulado(*this, nullptr, "DBEditDescricao", "Descrição", fonte, "DESCRICAO");
  DBCheckBoxPadrao = Add<TDBCheckBox>("DBCheckBoxPadrao");
  DBCheckBoxPadrao->Caption = "Padrão";
  DBCheckBoxPadrao->SetValueChecked("1");
  DBCheckBoxPadrao->SetValueUnchecked("0");
  DBCheckBoxPadrao->SetDataSource(fonte);
  DBCheckBoxPadrao->SetDataField("CODIGO_BARRA_PADRAO");
  for (auto [botao, nome, caption] : {std::tuple{&B_Adiciona, "B_Adiciona", "Adiciona"},
                                      std::tuple{&B_Modifica, "B_Modifica", "Modifica"},
                                      std::tuple{&B_Exclui, "B_Exclui", "Exclui"}}) {
    *botao = Add<TSpeedButton>(nome);
    (*botao)->Caption = caption;
    (*botao)->OnClick = [this](TObject* s) { ChamaCadastroConfigBoleto(s); };
  }

  Q_Config_Boleto.Name = "Q_Config_Boleto";
  Q_Config_Boleto.SQL.SetText(kSqlConfigBoleto);
  UpdQ_Config_Boleto.Name = "UpdQ_Config_Boleto";
  UpdQ_Config_Boleto.InsertSQL.SetText(
      "INSERT INTO korva_fin.config_boleto (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, CODIGO_BANCO, TIPO, ORDEM, "
      "NOME_CAMPO, DESCRICAO, POSICAO, TAMANHO) VALUES (:SEQUENCIAL_CONFIG_BOLETO, :ID_TIPO_CODBAR, :CODIGO_BANCO, "
      ":TIPO, :ORDEM, :NOME_CAMPO, :DESCRICAO, :POSICAO, :TAMANHO)");
  UpdQ_Config_Boleto.ModifySQL.SetText(
      "UPDATE korva_fin.config_boleto SET TIPO = :TIPO, ORDEM = :ORDEM, NOME_CAMPO = :NOME_CAMPO, "
      "DESCRICAO = :DESCRICAO, POSICAO = :POSICAO, TAMANHO = :TAMANHO "
      "WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO");
  UpdQ_Config_Boleto.DeleteSQL.SetText(
      "DELETE FROM korva_fin.config_boleto WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO");
  Q_Config_Boleto.SetUpdateObject(&UpdQ_Config_Boleto);
  Q_Config_Boleto.SetCachedUpdates(true);
  Q_Config_Boleto.OnNewRecord = [this](data::DataSet& d) { Q_Config_BoletoNewRecord(d); };
  Q_Config_Boleto.BeforePost = [this](data::DataSet& d) { Q_Config_BoletoBeforePost(d); };
  DS_Config_Boleto.SetDataSet(&Q_Config_Boleto);

  cxGridConfigBoleto = Add<TGridView>("cxGridConfigBoleto");
  cxGridConfigBoleto->SetDataSource(&DS_Config_Boleto);
  cxGridConfigBoleto->ShowGroupByBox = false;
  for (auto [nome, coluna, caption] : {std::tuple{"cxGridConfigBoletoTIPO", "DESCRICAO_TIPO", "Tipo"},
                                       std::tuple{"cxGridConfigBoletoORDEM", "ORDEM", "Ordem"},
                                       std::tuple{"cxGridConfigBoletoCAMPO", "NOME_CAMPO", "Campo"},
                                       std::tuple{"cxGridConfigBoletoDESCRICAO", "DESCRICAO", "Descrição Campo"},
                                       std::tuple{"cxGridConfigBoletoPOSICAO", "POSICAO", "Posição"},
                                       std::tuple{"cxGridConfigBoletoTAMANHO", "TAMANHO", "Tamanho"}}) {
    TGridColumn* column = Add<TGridColumn>(nome, cxGridConfigBoleto);
    column->FieldName = coluna;
    column->Caption = caption;
    column->Editing = false;
  }
  cxGridConfigBoleto->Columns(0)->SetGroupIndex(0);
  FirstTabField = DBEditDescricao;

  campo_ = CreateOwned<TF_Config_Boleto>(*this, *this);
}

// The field editor, owned by this form, goes with its components.
TF_TipoCodBar::~TF_TipoCodBar() = default;

void TF_TipoCodBar::AbreCampos() {
  ReabreCom(Q_Config_Boleto, {{"ID_TIPO_CODBAR", banco_.Q_TipoCodBar.FieldByName("ID_TIPO_CODBAR").Value()}});
  if (!Q_Config_Boleto.IsEmpty()) cxGridConfigBoleto->FullExpand();
}

void TF_TipoCodBar::FormShow(TObject* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  AbreCampos();
}

void TF_TipoCodBar::ChamaCadastroConfigBoleto(TObject* Sender) {
  data::Query& tipo = banco_.Q_TipoCodBar;
  if (Sender == B_Exclui) {
    if (Q_Config_Boleto.IsEmpty()) return;
    campo_->ExcluiRegistro(Q_Config_Boleto);
    if (tipo.State() == data::dsBrowse) tipo.Edit();
    return;
  }
  if (EmEdicao(tipo)) Grava();
  if (tipo.State() == data::dsBrowse) tipo.Edit();
  const Variant lembrado =
      Q_Config_Boleto.IsEmpty() ? Variant() : Q_Config_Boleto.FieldByName("SEQUENCIAL_CONFIG_BOLETO").Value();
  if (Sender == B_Adiciona) {
    campo_->NovoRegistro(Q_Config_Boleto);
  } else {
    if (Q_Config_Boleto.IsEmpty()) return;
    campo_->AlteraRegistro(Q_Config_Boleto);
  }
  AbreCampos();
  if (!lembrado.IsNull()) Q_Config_Boleto.Locate("SEQUENCIAL_CONFIG_BOLETO", lembrado);
}

void TF_TipoCodBar::Q_Config_BoletoNewRecord(data::DataSet& DataSet) {
  DataSet.FieldByName("SEQUENCIAL_CONFIG_BOLETO").SetValue(Variant(ProximoValorSequencia("korva_fin.sq_config_boleto")));
  DataSet.FieldByName("ID_TIPO_CODBAR").SetValue(banco_.Q_TipoCodBar.FieldByName("ID_TIPO_CODBAR").Value());
  DataSet.FieldByName("TIPO").SetValue(Variant(0));
  DataSet.FieldByName("DESCRICAO_TIPO").SetAsString("Código Barra");
  DataSet.FieldByName("ORDEM").SetValue(ProximaOrdem(DataSet.FieldByName("ID_TIPO_CODBAR").Value(), Variant(0)));
}

void TF_TipoCodBar::Q_Config_BoletoBeforePost(data::DataSet& DataSet) {
  if (!CampoModalidadeValido(DataSet.FieldByName("NOME_CAMPO").AsString())) {
    MessageDlg("Nome de Campo Inválido!", mtError, {mbOK});
    Abort();
  }
  DataSet.FieldByName("DESCRICAO_TIPO")
      .SetAsString(DataSet.FieldByName("TIPO").AsInteger() == 1 ? "Linha Digitável" : "Código Barra");
}

KORVA_REGISTER_FORM_ON(TF_Config_Boleto, TF_TipoCodBar);

TF_Config_Boleto::TF_Config_Boleto(TComponent* owner, TF_TipoCodBar& tipo) : TF_DetailGrid2(owner), tipo_(tipo) {
  Caption = "Detalhes Pagamento Eletrônico";
  data::DataSource* fonte = &tipo_.DS_Config_Boleto;
  DBEditOrdem = CampoRotulado(*this, nullptr, "DBEditOrdem", "Ordem", fonte, "ORDEM");
  DBEditCampo = CampoRotulado(*this, nullptr, "DBEditCampo", "Campo", fonte, "NOME_CAMPO");
  DBEditCampo->CharCase = ecUpperCase;
  DBEditCampo->OnExit = [this](TObject* s) { DBEditCampoExit(s); };
  B_Campo = Add<TSpeedButton>("B_Campo");
  B_Campo->Hint = "Pesquisa Proprietário";
  B_Campo->OnClick = [this](TObject* s) { B_CampoClick(s); };
  LigaF3(DBEditCampo, B_Campo);
  DBEditDescricao = CampoRotulado(*this, nullptr, "DBEditDescricao", "Descrição", fonte, "DESCRICAO");
  DBEditPosicao = CampoRotulado(*this, nullptr, "DBEditPosicao", "Posição", fonte, "POSICAO");
  DBEditTamanho = CampoRotulado(*this, nullptr, "DBEditTamanho", "Tamanho", fonte, "TAMANHO");
  rgTipo = Add<TDBRadioGroup>("rgTipo");
  rgTipo->Caption = " Tipo ";
  rgTipo->Items.Add("Código Barra");
  rgTipo->Items.Add("Linha Digitável");
  rgTipo->Values.Add("0");
  rgTipo->Values.Add("1");
  rgTipo->SetDataSource(fonte);
  rgTipo->SetDataField("TIPO");
  // A new field of the other kind takes its place among the fields of that kind.
  rgTipo->OnClick = [this](TObject*) {
    data::Query& campos = tipo_.Q_Config_Boleto;
    if (campos.State() != data::dsInsert) return;
    campos.FieldByName("ORDEM").SetValue(
        ProximaOrdem(campos.FieldByName("ID_TIPO_CODBAR").Value(), campos.FieldByName("TIPO").Value()));
  };
  FirstTabField = DBEditCampo;
}

void TF_Config_Boleto::DBEditCampoExit(TObject* /*Sender*/) {
  data::Query& campos = tipo_.Q_Config_Boleto;
  const std::string nome = Trim(campos.FieldByName("NOME_CAMPO").AsString());
  if (nome.empty()) return;
  if (!CampoModalidadeValido(nome)) {
    MessageDlg("Nome de Campo Inválido!", mtError, {mbOK});
    return;
  }
  if (campos.State() == data::dsInsert && Trim(campos.FieldByName("DESCRICAO").AsString()).empty())
    campos.FieldByName("DESCRICAO").SetAsString(nome);
}

void TF_Config_Boleto::B_CampoClick(TObject* /*Sender*/) {
  RecebePesquisa(DBEditCampo, PesquisaGlobal(kSqlColunasModalidade, 1, false));
}

}  // namespace korva::finance
