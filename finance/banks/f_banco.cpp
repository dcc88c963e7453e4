#include "finance/banks/f_banco.h"

#include <initializer_list>
#include <string>

#include "finance/banks/f_banco_detalhe.h"
#include "platform/ui/form_classes.h"

namespace korva::finance {

TF_Banco* F_Banco = nullptr;

namespace {

// The columns the master writes (insert and update, key CODIGO_BANCO). The other columns it reads
// (boleto numbering, collection files, the boleto print export, the company's code at the bank)
// belong to other screens and are never written here.
constexpr std::initializer_list<const char*> kColunasGravadas = {
    "CODIGO_BANCO", "NOME", "HOME_PAGE", "QUANTIDADE_LINHAS", "LARGURA", "IMPRESSAO_OITAVOS", "LINHA_VALOR",
    "LINHA_EXTENSO1", "LINHA_EXTENSO2", "LINHA_NOMINAL", "LINHA_DATA", "QUANTIDADE_CHEQUES", "COLUNA_VALOR",
    "COLUNA_VALOR_CHEQUE2", "COLUNA_EXTENSO1", "COLUNA_EXTENSO1_CHEQUE2", "COLUNA_EXTENSO2",
    "COLUNA_EXTENSO2_CHEQUE2", "COLUNA_NOMINAL", "COLUNA_NOMINAL_CHEQUE2", "COLUNA_DATA", "COLUNA_DATA_CHEQUE2",
    "COLUNA_VALOR_CHEQUE3", "COLUNA_EXTENSO1_CHEQUE3", "COLUNA_EXTENSO2_CHEQUE3", "COLUNA_NOMINAL_CHEQUE3",
    "COLUNA_DATA_CHEQUE3", "LINHA_ANO", "COLUNA_ANO", "COLUNA_ANO_CHEQUE2", "COLUNA_ANO_CHEQUE3", "TAXA",
    "ENDERECO", "CIDADE", "CEP", "SEQUENCIAL_CONTA_GARANTIDA", "INCIDE_FLUXO", "SEQUENCIAL_CONTA_COBRANCA",
    "DIGITO_IMPRESSORA_CHEQUE", "BANCO_CORRESPONDENTE", "REMESSA_PAGAMENTO_ELETRONICO",
    "RETORNO_PAGAMENTO_ELETRONICO", "TIPO_NUMERACAO_BOLETO", "NUMERO_DOCUMENTO_BOLETO", "COLUNA_VENCIMENTO",
    "LINHA_VENCIMENTO", "DESCRICAO_VENCIMENTO", "ANO_QUANTIDADE_CASAS", "LEIAUTE_PAGFOR", "CODIGO_ISPB",
    "VERSAO_LEIAUTE_ARQUIVO_PAGFOR", "DENSIDADE_GRAVACAO_PAGFOR", "NUMERO_INICIAL_REMESSA_PAGFOR"};

constexpr std::initializer_list<const char*> kColunasSoLidas = {
    "PROCEDURE_IMPRIME_BOLETO", "CODIGO_EMPRESA_BANCO", "DIGITO_EMPRESA_BANCO", "POS_ID_TITULO_CODIGO_BARRA",
    "TAM_ID_TITULO_CODIGO_BARRA", "OBSERVACAO_BOLETO", "NUMERO_BOLETO", "REMESSA_COBRANCA_ELETRONICA",
    "RETORNO_COBRANCA_ELETRONICA", "PREFIXO_REMESSA", "EXTENSAO_REMESSA", "PREFIXO_RETORNO", "EXTENSAO_RETORNO",
    "LOCAL_PAGAMENTO", "PREFIXO_BOLETO", "VERSAO_LEIAUTE_ARQUIVO", "VERSAO_LEIAUTE_LOTE", "DENSIDADE_GRAVACAO"};

// Every cheque line and column a new bank starts at 0 (the due date's stay empty).
constexpr std::initializer_list<const char*> kPosicoesCheque = {
    "LINHA_VALOR", "LINHA_EXTENSO1", "LINHA_EXTENSO2", "LINHA_NOMINAL", "LINHA_DATA", "LINHA_ANO", "COLUNA_VALOR",
    "COLUNA_VALOR_CHEQUE2", "COLUNA_VALOR_CHEQUE3", "COLUNA_EXTENSO1", "COLUNA_EXTENSO1_CHEQUE2",
    "COLUNA_EXTENSO1_CHEQUE3", "COLUNA_EXTENSO2", "COLUNA_EXTENSO2_CHEQUE2", "COLUNA_EXTENSO2_CHEQUE3",
    "COLUNA_NOMINAL", "COLUNA_NOMINAL_CHEQUE2", "COLUNA_NOMINAL_CHEQUE3", "COLUNA_DATA", "COLUNA_DATA_CHEQUE2",
    "COLUNA_DATA_CHEQUE3", "COLUNA_ANO", "COLUNA_ANO_CHEQUE2", "COLUNA_ANO_CHEQUE3", "QUANTIDADE_CHEQUES",
    "LARGURA", "QUANTIDADE_LINHAS", "IMPRESSAO_OITAVOS"};

std::string SqlBanco() {
  std::string colunas;
  for (const char* coluna : kColunasGravadas) colunas += std::string(colunas.empty() ? "" : ", ") + "B." + coluna;
  for (const char* coluna : kColunasSoLidas) colunas += std::string(", B.") + coluna;
  return "SELECT * FROM (SELECT /*PRG#3466*/ " + colunas +
         ", B.SEQUENCIAL_CONTA_CORRENTE, C.NUMERO_CONTA, C.NOME NOME_CONTA_CORRENTE\n"
         "FROM korva_fin.banco B, korva_fin.conta_corrente C\n"
         "WHERE C.SEQUENCIAL_CONTA_CORRENTE (+) = B.SEQUENCIAL_CONTA_CORRENTE\n"
         "ORDER BY B.CODIGO_BANCO)";
}

std::string SqlInsere() {
  std::string colunas, valores;
  for (const char* coluna : kColunasGravadas) {
    colunas += std::string(colunas.empty() ? "" : ", ") + coluna;
    valores += std::string(valores.empty() ? ":" : ", :") + coluna;
  }
  return "INSERT INTO korva_fin.banco (" + colunas + ") VALUES (" + valores + ")";
}

std::string SqlModifica() {
  std::string atribuicoes;
  for (const char* coluna : kColunasGravadas)
    atribuicoes += std::string(atribuicoes.empty() ? "" : ", ") + coluna + " = :" + coluna;
  return "UPDATE korva_fin.banco SET " + atribuicoes + " WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO";
}

}  // namespace

KORVA_REGISTER_FORM(TF_Banco);

TF_Banco::TF_Banco(TComponent* owner) : TF_EntryGrid2(owner) {
  SetName("F_Banco");
  Caption = "Banco";
  F_Banco = this;

  Q_Banco.Name = "Q_Banco";
  Q_Banco.SQL.SetText(SqlBanco());
  UpdQ_Banco.Name = "UpdQ_Banco";
  UpdQ_Banco.InsertSQL.SetText(SqlInsere());
  UpdQ_Banco.ModifySQL.SetText(SqlModifica());
  UpdQ_Banco.DeleteSQL.SetText("DELETE FROM korva_fin.banco WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO");
  Q_Banco.SetUpdateObject(&UpdQ_Banco);
  Q_Banco.SetCachedUpdates(true);
  Q_Banco.OnNewRecord = [this](data::DataSet& d) { Q_BancoNewRecord(d); };
  Q_Banco.BeforePost = [this](data::DataSet& d) { Q_BancoBeforePost(d); };
  DS_Banco.SetDataSet(&Q_Banco);
  MainTable = &Q_Banco;

  DBGrid1 = Add<TDBGrid>("DBGrid1");
  DBGrid1->Align = alClient;
  DBGrid1->SetDataSource(&DS_Banco);
  DBGrid1->Options = {dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgRowSelect,
                      dgAlwaysShowSelection};
  DBGrid1->ReadOnly = true;
  DBGrid1->AddColumn("CODIGO_BANCO", "Código", 60);
  DBGrid1->AddColumn("NOME", "Nome", 300);
  DBGrid1->AddColumn("HOME_PAGE", "Home Page", 250);
  DBGrid1->OnDblClick = [this](TObject* sender) { B_AlteraClick(sender); };
  DBGrid1->OnTitleClick = [this](TColumn* column) { OnCliqueTitulo(column); };
  Grid = DBGrid1;
  B_Print->Enabled = true;
  B_Novo->OnClick = [this](TObject* sender) { B_NovoClick(sender); };

  detalhe_ = CreateOwned<TF_Banco_Detalhe>(*this, *this);
}

// The editor, owned by the list, goes with the list's components.
TF_Banco::~TF_Banco() {
  if (F_Banco == this) F_Banco = nullptr;
}

void TF_Banco::B_NovoClick(TObject* /*Sender*/) { detalhe_->NovoRegistro(Q_Banco); }

void TF_Banco::B_AlteraClick(TObject* Sender) {
  TF_EntryGrid2::B_AlteraClick(Sender);
  if (Q_Banco.IsEmpty()) return;
  detalhe_->AlteraRegistro(Q_Banco);
}

void TF_Banco::B_ExcluiClick(TObject* Sender) {
  TF_EntryGrid2::B_ExcluiClick(Sender);
  if (Q_Banco.IsEmpty()) return;
  detalhe_->ExcluiRegistro(Q_Banco);
}

void TF_Banco::Q_BancoNewRecord(data::DataSet& DataSet) {
  for (const char* coluna : kPosicoesCheque) DataSet.FieldByName(coluna).SetValue(Variant(0));
  DataSet.FieldByName("BANCO_CORRESPONDENTE").SetValue(Variant(0));
  DataSet.FieldByName("TIPO_NUMERACAO_BOLETO").SetAsString("B");
  DataSet.FieldByName("NUMERO_DOCUMENTO_BOLETO").SetAsString("T");
  DataSet.FieldByName("ANO_QUANTIDADE_CASAS").SetValue(Variant(4));
  DataSet.FieldByName("DESCRICAO_VENCIMENTO").SetAsString("BOM PARA ");
  DataSet.FieldByName("LEIAUTE_PAGFOR").SetAsString("CNAB 240");
  DataSet.FieldByName("NUMERO_INICIAL_REMESSA_PAGFOR").SetValue(Variant(1));
}

void TF_Banco::Q_BancoBeforePost(data::DataSet& DataSet) {
  // The bank's first payment file is number 1 at least; an emptied number starts there again.
  data::Field& inicial = DataSet.FieldByName("NUMERO_INICIAL_REMESSA_PAGFOR");
  if (inicial.IsNull() || inicial.AsFloat() < 1) inicial.SetValue(Variant(1));
}

}  // namespace korva::finance
