#pragma once
// TF_Nota_Entrada_DE_PARA_Produtos ("Importação de XML"): the import screen of the earliest
// supplier layouts, an NF-e of layout 2.00 and a CT-e of version 1.04. It is owned by the
// received-XML import screen (TF_Dados_XML_Novo), which lends it the document kind, the company,
// the access key and the recipient; it maps each document item to an own material, CFOP and tax
// situations from what earlier imports learned, lets the user complete the payable titles and the
// purchase orders, and writes the open inbound invoice.
//
// It takes the controls, data sets and XML reading helpers of the later screens and trims them to
// its own: no automatic entry taxes, no advance titles, no expense contracts, return bulletins or
// animal orders, no cost-distribution grid, no grouping box.
//
// Its parts live in several files: construction, loading and the category (this file's .cpp),
// the mapping lookup and the grid (de_para_v1_mapeamento.cpp, de_para_v1_grade.cpp), the save
// (de_para_v1_grava.cpp) and the average unit cost of the written items (de_para_v1_custo_medio.cpp).
#include <string>

#include "platform/ui/pages.h"
#include "purchasing/xml_import/f_nota_entrada_de_para_v2.h"

namespace korva::purchasing {

class TF_Dados_XML_Novo;

class TF_Nota_Entrada_DE_PARA_Produtos : public TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo {
  KORVA_COMPONENT(TF_Nota_Entrada_DE_PARA_Produtos, TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo)

 public:
  // `owner` is the received-XML import screen whose context the screen works in; any other owner
  // leaves the screen without a context and every step that needs it stops with a message.
  explicit TF_Nota_Entrada_DE_PARA_Produtos(TComponent* owner);
  ~TF_Nota_Entrada_DE_PARA_Produtos() override;

  // The note's IPI total as the document gives it.
  std::string GValorIPI;

  // The tab "Itens Nota" holds the mapping grid, the tab "Itens Compra" the items of the linked
  // purchase orders (NF-e only).
  TPageControl* pgcItens;
  TTabSheet* tsItensNota;
  TTabSheet* tsItensCompra;
  TGridView* grdItensCompra;
  data::Query qryItensCompra;
  data::DataSource DS_ItensCompra;
  // The parameter of the CT-e line the mapping lookup looked up last; read by the save.
  data::Query Q_parametros_cte;

  // --- the opening screen's context ---
  // The received-XML import screen that owns this one; raises when there is none.
  TF_Dados_XML_Novo& DadosXml() const;
  // A refusal: the message in an information box, the focus on `foco` when it can take it, then
  // the silent stop. The box is shown whether or not the screen is.
  [[noreturn]] void Recusa(const std::string& texto, const std::string& titulo, TWinControl* foco = nullptr);

  // --- life cycle, loading and the category (f_nota_entrada_de_para.cpp) ---
  void FormCreate(TObject* Sender) override;
  // Binds the document of the kind the opening screen chose and gives that screen the recipient.
  void ExecutaWS();
  void FormShow(TObject* Sender) override;
  void edt_CategoriaEntradaExit(TObject* Sender);
  void b_PesquisaClick(TObject* Sender);
  // The CT-e's titles rebuilt for the category in the edit (from the charge's invoice or the
  // carrier's parcel rule); an NF-e keeps the titles of its duplicates.
  void geraTitulosAutomaticos();
  void RxMTitulosFornecedorChange(data::Field& Sender);
  void B_OrdemCompraClick(TObject* Sender);
  void B_LimpaOCClick(TObject* Sender);
  // The items of the listed orders read again (tab "Itens Compra").
  void atualizaItensCompra();
  void btnPreviewClick(TObject* Sender);
  void B_NovoClick(TObject* Sender) override;

  // --- mapping lookup and grid (de_para_v1_mapeamento.cpp, de_para_v1_grade.cpp) ---
  // Builds the grid's lines from the document; run by the first category exit with a category.
  void buscaDeParaCategoria();
  std::string pesquisaCampoGrid(int tipo) override;
  void RxMemoryDataProdutoParaChange();
  void AtualizaFatorConversao(const std::string& CodigoMaterial, const std::string& UnidadeDANFE);
  void RxMemoryDataFatorConversaoChange(data::Field& Sender);
  void RxMemoryDataCfopParaValidate(data::Field& Sender);
  void RxMemoryDataIcmsParaValidate(data::Field& Sender);
  void RxMemoryDataIpiParaValidate(data::Field& Sender);
  void RxMemoryDataCofinsParaValidate(data::Field& Sender);
  void cxGrid1DBBandedTableView1Column2PropertiesButtonClick(TObject* Sender, int AButtonIndex);
  void cxGrid1DBBandedTableView1UnidadeMaterialPropertiesButtonClick(TObject* Sender, int AButtonIndex);

  // --- the save (de_para_v1_grava.cpp, de_para_v1_custo_medio.cpp) ---
  void B_GravaClick(TObject* Sender) override;
  // After the commit, when an item took a tax credit: every item of the invoice SQ_NotaEntrada
  // gets the average unit cost the inbound item form computes for the first-generation import.
  void atualizaDadosCustoMedioUnitario(double SQ_NotaEntrada);

 private:
  void LigaEventosV1();
  void ConstroiItensCompra();
  void LeDocumentoV1();
  void LeTitulosV1();
  void LeDocumentosRelacionadosV1();
  // The entry CFOPs of an in-state ('DE') or out-of-state ('FE') supplier, as SQL.
  std::string ListaCfopV1();
  void linhaNFeV1(const ElementoXml& det);
  void linhasCTeV1();
  void retornaIcmsNFeV1(const ElementoXml& icms);

  TF_Dados_XML_Novo* dadosXml_;
};

// The average unit cost of every item of the committed first-generation import `nota` of
// `empresa`, as the inbound item form computes it for that import (Valor_Unitario_DePara), each
// item written with its cost, DIFAL and depreciation base. Raises when the inbound-invoice screens
// do not exist.
void AtualizaCustoMedioImportacaoV1(double nota, double empresa);

// The screen in use, filled by its caller.
extern TF_Nota_Entrada_DE_PARA_Produtos* F_Nota_Entrada_DE_PARA_Produtos;
// Set once the first-generation import has learned a CT-e parameter row; never cleared.
extern bool ParametroCteGravadoV1;

}  // namespace korva::purchasing
