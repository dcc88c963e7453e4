#include "purchasing/inbound/f_nota_entrada_frete_novo.h"

#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global2.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"

namespace korva::purchasing {

namespace {

constexpr const char* kSqlPesquisaFornecedor = R"(SELECT F.RAZAO_SOCIAL "Razão Social", F.CODIGO_FORNECEDOR "Código",
       F.CGC "CGC", F.NOME_FANTASIA "Fantasia"
  FROM korva_mat.FORNECEDOR F)";

constexpr const char* kSqlPesquisaNota = R"(SELECT N.NOTA_ENTRADA "Nota Entrada", N.SERIE "Série", N.ESPECIE "Espécie",
       N.DATA_ENTRADA "Data Entrada"
  FROM korva_mat.NOTA_ENTRADA N
 WHERE N.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND N.CODIGO_EMPRESA = :CODIGO_EMPRESA
 ORDER BY N.DATA_EMISSAO DESC)";

// The invoices a typed number names for the supplier in the company.
constexpr const char* kSqlNotasDoNumero = R"(SELECT N.NOTA_ENTRADA "Nota Entrada", N.SERIE "Série", N.ESPECIE "Espécie",
       N.DATA_ENTRADA "Data Entrada", N.DATA_EMISSAO "Data Emissão", N.SEQUENCIAL_NOTA_ENTRADA "Sequencial"
  FROM korva_mat.NOTA_ENTRADA N
 WHERE N.NOTA_ENTRADA = :NOTA_ENTRADA
   AND N.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND N.CODIGO_EMPRESA = :CODIGO_EMPRESA
 ORDER BY N.DATA_EMISSAO DESC)";

TF_PesquisaGlobal2& Pesquisa() {
  if (F_PesquisaGlobal2 == nullptr) throw Exception("Pesquisa não disponível.");
  return *F_PesquisaGlobal2;
}

}  // namespace

KORVA_REGISTER_FORM_ON(TF_Nota_Entrada_Frete_Novo, TF_Nota_Entrada_Detalhe_Novo);

TF_Nota_Entrada_Frete_Novo::TF_Nota_Entrada_Frete_Novo(TComponent* owner, TF_Nota_Entrada_Detalhe_Novo& detalhe)
    : TF_DetailGrid2(owner), detalhe_(detalhe) {
  Caption = "Rateio de Frete";
  data::DataSource* fonte = &detalhe_.DS_Frete_Nota;
  Add<TLabel>("Label1")->Caption = "Fornecedor";
  DBEdit1 = Add<TDBEdit>("DBEdit1");
  DBEdit1->SetDataSource(fonte);
  DBEdit1->SetDataField("CODIGO_FORNECEDOR");
  DBEdit1->TabStop = true;
  b_fornecedor = Add<TSpeedButton>("b_fornecedor");
  DBText1 = Add<TDBText>("DBText1");
  DBText1->SetDataSource(fonte);
  DBText1->SetDataField("RAZAO_SOCIAL");
  Add<TLabel>("Label2")->Caption = "Nota Entrada";
  DBEdit2 = Add<TDBEdit>("DBEdit2");
  DBEdit2->SetDataSource(fonte);
  DBEdit2->SetDataField("NOTA_ENTRADA");
  DBEdit2->TabStop = true;
  b_Nota = Add<TSpeedButton>("b_Nota");
  FirstTabField = DBEdit1;
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  DBEdit1->OnKeyDown = [this](TObject* s, Word& key, TShiftState shift) { DBEdit1KeyDown(s, key, shift); };
  b_fornecedor->OnClick = [this](TObject* s) { b_fornecedorClick(s); };
  b_Nota->OnClick = [this](TObject* s) { b_NotaClick(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
}

data::DataSet& TF_Nota_Entrada_Frete_Novo::Linha() const { return detalhe_.Q_Frete_Nota; }

void TF_Nota_Entrada_Frete_Novo::FormShow(TObject* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  b_Nota->Enabled = false;
}

void TF_Nota_Entrada_Frete_Novo::b_fornecedorClick(TObject* /*Sender*/) {
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  const Variant escolhido = Pesquisa().Open(kSqlPesquisaFornecedor, 2, 1, 1, pgWordSearch);
  if (escolhido.IsNullOrEmpty()) return;
  if (Linha().State() == data::dsBrowse) Linha().Edit();
  Linha().FieldByName("CODIGO_FORNECEDOR").SetValue(escolhido);
  DBEdit1Exit(DBEdit1);
}

void TF_Nota_Entrada_Frete_Novo::DBEdit1KeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  if (Key == VK_F3) b_fornecedor->Click();
}

void TF_Nota_Entrada_Frete_Novo::DBEdit1Exit(TObject* /*Sender*/) {
  data::DataSet& linha = Linha();
  const Variant razao = BuscaValor("korva_mat.Fornecedor", "Razao_Social", "codigo_fornecedor", "",
                                   linha.FieldByName("CODIGO_FORNECEDOR").Value());
  if (linha.State() == data::dsBrowse) linha.Edit();
  linha.FieldByName("RAZAO_SOCIAL").SetValue(razao.IsNull() ? Variant(std::string()) : razao);
  b_Nota->Enabled = !DBEdit1->Text().empty();
}

void TF_Nota_Entrada_Frete_Novo::b_NotaClick(TObject* /*Sender*/) {
  if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
  const Variant escolhido =
      Pesquisa().Open(kSqlPesquisaNota,
                      {{"CODIGO_FORNECEDOR", Linha().FieldByName("CODIGO_FORNECEDOR").Value()},
                       {"CODIGO_EMPRESA", detalhe_.MainTable->FieldByName("CODIGO_EMPRESA").Value()}},
                      1, 1, 1, pgWordSearch);
  if (escolhido.IsNullOrEmpty()) return;
  if (Linha().State() == data::dsBrowse) Linha().Edit();
  Linha().FieldByName("NOTA_ENTRADA").SetAsString(escolhido.AsString());
}

void TF_Nota_Entrada_Frete_Novo::ObtemSequencialNota() {
  data::DataSet& linha = Linha();
  // A number that is not an integer stops here with the conversion error.
  const int numero = StrToInt(linha.FieldByName("NOTA_ENTRADA").AsString());
  const ParametrosSQL parametros = {{"NOTA_ENTRADA", Variant(numero)},
                                    {"CODIGO_FORNECEDOR", linha.FieldByName("CODIGO_FORNECEDOR").Value()},
                                    {"CODIGO_EMPRESA", detalhe_.MainTable->FieldByName("CODIGO_EMPRESA").Value()}};
  const auto notas = ConsultaSQL(kSqlNotasDoNumero, parametros);
  if (notas->IsEmpty()) return;
  Variant sequencial = notas->FieldByName("Sequencial").Value();
  if (notas->RecordCount() > 1) {
    MessageBox("Existe  mais de uma Nota de Entrada com o Número " + IntToStr(numero) +
                   " cadastrada para este Fornecedor\nPor favor clique em OK e selecione a Nota desejada",
               "Atenção", MB_OK | MB_ICONWARNING);
    sequencial = Pesquisa().Open(kSqlNotasDoNumero, parametros, 6, 1, 1, pgWordSearch);
    if (sequencial.IsNullOrEmpty()) return;
  }
  if (linha.State() == data::dsBrowse) linha.Edit();
  linha.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(sequencial);
}

void TF_Nota_Entrada_Frete_Novo::B_NovoClick(TObject* Sender) {
  ObtemSequencialNota();
  TF_DetailGrid2::B_NovoClick(Sender);
}

void TF_Nota_Entrada_Frete_Novo::B_GravaClick(TObject* Sender) {
  ObtemSequencialNota();
  TF_DetailGrid2::B_GravaClick(Sender);
}

}  // namespace korva::purchasing
