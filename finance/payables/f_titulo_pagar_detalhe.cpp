#include "finance/payables/f_titulo_pagar_detalhe.h"

#include "finance/payables/f_titulo_pagar.h"
#include "frame/korva_lookups.h"

namespace korva::finance {

TF_Titulo_Pagar_Detalhe* F_Titulo_Pagar_Detalhe = nullptr;

namespace {

constexpr ItemOrigem kOrigens[] = {
    {"Notas de Entradas", "M"}, {"Contratos", "T"}, {"Adiantamento", "A"}, {"Outras Despesas", "D"},
    {"Previsões", "P"},         {"Acadêmico", "C"}, {"Conversão", "O"},    {"Folha Pagamento", "L"},
};

constexpr const char* kSqlCustoTituloPagar =
    "SELECT /*PRG #4044*/ c.* FROM korva_fin.custo_titulo_pagar c "
    "WHERE c.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR ORDER BY c.codigo_objeto_custo";

}  // namespace

TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(TComponent* owner) : TF_DetailGrid2(owner) {
  SetName("F_Titulo_Pagar_Detalhe");
  Caption = "Título Pagar Detalhe";
  F_Titulo_Pagar_Detalhe = this;

  Panel_Cabecalho = Add<TPanel>("Panel_Cabecalho");
  DBText_Chave = Add<TDBText>("DBText_Chave", Panel_Cabecalho);
  DBEdit13 = Add<TDBEdit>("DBEdit13", Panel_Cabecalho);
  B_Local = Add<TSpeedButton>("B_Local", Panel_Cabecalho);
  DBEdit20 = Add<TDBEdit>("DBEdit20", Panel_Cabecalho);
  b_Empresa = Add<TSpeedButton>("b_Empresa", Panel_Cabecalho);
  DBEdit15 = Add<TDBEdit>("DBEdit15", Panel_Cabecalho);
  B_Especie = Add<TSpeedButton>("B_Especie", Panel_Cabecalho);
  DBEdit1 = Add<TDBEdit>("DBEdit1", Panel_Cabecalho);
  DBEdit2 = Add<TDBEdit>("DBEdit2", Panel_Cabecalho);
  b_Fornecedor = Add<TSpeedButton>("b_Fornecedor", Panel_Cabecalho);
  RG_Origem = Add<TDBRadioGroup>("RG_Origem", Panel_Cabecalho);
  RG_Origem->Caption = "Origem";
  DBDateEdit1 = Add<TDBEdit>("DBDateEdit1");
  DBDateEdit1->Enabled = false;  // the emission date is typed only where the list allows it
  DBDateEdit2 = Add<TDBEdit>("DBDateEdit2");
  DBDateEdit3 = Add<TDBEdit>("DBDateEdit3");
  DBEdit7 = Add<TDBEdit>("DBEdit7");
  AdrockDBCalcEdit4 = Add<TDBEdit>("AdrockDBCalcEdit4");
  DBDateEdit4 = Add<TDBEdit>("DBDateEdit4");
  b_parcela = Add<TSpeedButton>("b_parcela");
  b_parcela->Caption = "G&erar Parcelas";

  const std::pair<TDBEdit*, const char*> campos[] = {
      {DBEdit13, "CODIGO_EMPRESA_LOCAL"}, {DBEdit20, "CODIGO_EMPRESA"},      {DBEdit15, "CODIGO_ESPECIE"},
      {DBEdit1, "NUMERO_TITULO"},         {DBEdit2, "CODIGO_FORNECEDOR"},    {DBDateEdit1, "DATA_EMISSAO"},
      {DBDateEdit2, "DATA_VENCIMENTO_ORIGINAL"}, {DBDateEdit3, "DATA_VENCIMENTO"}, {DBEdit7, "VALOR"},
      {AdrockDBCalcEdit4, "DESCONTO"},    {DBDateEdit4, "DATA_DESCONTO"},
  };
  for (const auto& [edit, campo] : campos) edit->SetDataField(campo);
  DBText_Chave->SetDataField("SEQUENCIAL_TITULO_PAGAR");
  RG_Origem->SetDataField("ORIGEM");
  FirstTabField = DBEdit15;

  Q_Custo_Titulo_Pagar.Name = "Q_Custo_Titulo_Pagar";
  Q_Custo_Titulo_Pagar.SQL.SetText(kSqlCustoTituloPagar);
  Q_Custo_Titulo_Pagar.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetDataType(data::ftFloat);

  OnShow = [this](TObject* sender) { FormShow(sender); };
}

TF_Titulo_Pagar_Detalhe::~TF_Titulo_Pagar_Detalhe() {
  if (F_Titulo_Pagar_Detalhe == this) F_Titulo_Pagar_Detalhe = nullptr;
}

void TF_Titulo_Pagar_Detalhe::LigaTitulo(data::DataSource* DS_TituloPagar) {
  for (TComponent* componente : ComponentList()) {
    if (auto* edit = dynamic_cast<TDBEdit*>(componente)) edit->SetDataSource(DS_TituloPagar);
  }
  DBText_Chave->SetDataSource(DS_TituloPagar);
  RG_Origem->SetDataSource(DS_TituloPagar);
}

void TF_Titulo_Pagar_Detalhe::FormCreate(TObject* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  nao_gravou = false;
  const bool academico = !ValorConfig("UTILIZA_ACADEMICO").IsNullOrEmpty() && ValorConfig("UTILIZA_ACADEMICO").AsDouble() == 1;
  RG_Origem->Items.Clear();
  RG_Origem->Values.Clear();
  for (const ItemOrigem& item : kOrigens) {
    if (std::string(item.valor) == "C" && !academico) continue;
    RG_Origem->Items.Add(item.caption);
    RG_Origem->Values.Add(item.valor);
  }
  RG_Origem->SetItemEnabled(IndiceOrigem("A"), AdiantamentoFornecedorDetalhe);
}

void TF_Titulo_Pagar_Detalhe::FormShow(TObject* Sender) {
  RG_Origem->DataChange();
  if (MainTable != nullptr) {
    Q_Custo_Titulo_Pagar.Close();
    Q_Custo_Titulo_Pagar.ParamByName("SEQUENCIAL_TITULO_PAGAR")
        .SetValue(MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
    Q_Custo_Titulo_Pagar.Open();
  }
  TF_DetailGrid2::FormShow(Sender);
}

int TF_Titulo_Pagar_Detalhe::IndiceOrigem(const std::string& valor) const {
  for (int i = 0; i < RG_Origem->Values.Count(); ++i)
    if (RG_Origem->Values[i] == valor) return i;
  return -1;
}

void TF_Titulo_Pagar_Detalhe::desabilita_origem_avulso() {
  if (F_Titulo_Pagar == nullptr || !F_Titulo_Pagar->Visible || MainTable == nullptr || !MainTable->Active()) return;
  const std::string origem = MainTable->FieldByName("ORIGEM").AsString();
  if (origem != "D" && origem != "P") return;
  for (const char* letra : {"M", "T", "A", "P", "C", "O"}) {
    const int indice = IndiceOrigem(letra);
    if (indice >= 0) RG_Origem->SetItemEnabled(indice, false);
  }
  RG_Origem->SetItemEnabled(IndiceOrigem("D"), true);
}

}  // namespace korva::finance
