// The second-generation XML import screen: showing it, loading the document into the header, the
// supplier, the transport data, the titles and the related documents, the entry category (search
// and exit) and the purchase orders the document's items name.
#include "frame/korva_clausula_in.h"
#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global5.h"
#include "frame/utils/number_utils.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "purchasing/xml_import/de_para_v3_queries.h"
#include "purchasing/xml_import/f_nota_entrada_de_para_v2.h"
#include "purchasing/xml_import/xml_valores.h"

namespace korva::purchasing {

namespace {

// Fills the screen from an XML document read as an NF-e or a CT-e, then completes it once the user
// gives an entry category. The load fixes EspecieImportacao first, because the title reading and
// the grid's handlers branch on it. What is read goes into in-memory tables, which the save later
// checks and writes. Leaving the category field, or picking a category in the search, runs the
// steps that depend on it: mappings, purchase orders and automatic titles. The title reading needs
// the supplier code, the total and the issue date to be set beforehand.
void Reabre(data::DataSet& dataSet) {
  dataSet.Close();
  dataSet.Open();
}

// The date that is `dias` days after a "dd/mm/yyyy" text; Null when the text is no date.
Variant DiasApos(const std::string& ddmmyyyy, int dias) {
  // An unreadable text is passed on as the empty value it was read as, so the title gets no due
  // date. With "30/01/2023" and 5 the result is 04/02/2023.
  const Variant data = DataDeTexto(ddmmyyyy);
  return data.IsNullOrEmpty() ? data : Variant::FromDate(data.AsDateTime() + dias);
}

// An element and the elements that follow it under the same parent, in document order.
std::vector<pugi::xml_node> DesdePrimeiro(const ElementoXml& primeiro) {
  std::vector<pugi::xml_node> elementos;
  // A null starting node ends the loop at once and gives an empty list, so callers need no test
  // for an absent element. Text and comment nodes between the elements are skipped.
  for (pugi::xml_node no = primeiro.No(); no; no = no.next_sibling())
    if (no.type() == pugi::node_element) elementos.push_back(no);
  return elementos;
}

constexpr const char* kSqlNumeroOrdemCompra = R"(SELECT O.NUMERO_ORDEM
  FROM KORVA_MAT.ORDEM_COMPRA O
 WHERE O.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA
   AND O.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA)";

// Key 98 holds the orders typed in the memo and key 99 those found through the items; the grouping
// leaves one line for an order present under both.
constexpr const char* kSqlOrdensListadas = R"(SELECT C.CARACTER
  FROM KORVA.CLAUSULA_IN C
 WHERE C.CHAVE IN (98, 99)
 GROUP BY C.CARACTER)";

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  HabilitaDesabilitaImpostoEntradaAutomatico();
  CarregaDadosNotaFiscal();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::CarregaDadosNotaFiscal() {
  edt_CategoriaEntrada->SetText("");
  // Any nEspecie other than "NFE" is handled as a CT-e. This is set before the reading because
  // LeTitulos and the tax-code change handlers test it.
  EspecieImportacao = nEspecie == "NFE" ? "NFe" : "CTe";
  const bool nfe = EspecieImportacao == "NFe";
  cxGridDBBandedTableView1->Height = nfe ? 262 : 135;
  pnlBotoesTitulo->Visible = !nfe;

  q_CategoriaEntrada.Close();
  for (data::MemoryDataSet* dataSet : {&RxMemoryData, &RxMDistribuicaoCusto, &RxMemoryOrdemCompra}) Reabre(*dataSet);
  Q_ParametrosMateriais.Close();
  // The query stays open after the load: the save takes the connection type and the tension group
  // from it for document models 06, 28 and 29.
  Q_ParametrosMateriais.ParamByName("CODIGO_EMPRESA").SetAsFloat(CodigoEmpresa);
  Q_ParametrosMateriais.Open();

  if (nfe)
    LeDocumentoNFe();
  else
    LeDocumentoCTe();
  gbOrdemCompra->Visible = nfe;
  for (TControl* controle : std::initializer_list<TControl*>{Label2, Memo_OrdemCompra, B_OrdemCompra, btnPreview, B_LimpaOC})
    controle->Visible = nfe;
  grpDocReferenciados->Visible = !nfe;

  // AvisaEPara does not return, so an unregistered entity ends the load here: the dates, labels,
  // transport data and titles below are not filled, and Confere is not turned on.
  if (!BuscaEntidade()) AvisaEPara("Entidade não cadastrada", "Importação XML", MB_ICONINFORMATION);
  // "//" is a date whose day, month and year are all empty. Only then may the user type the issue
  // date, which the save requires; a date from the document is locked.
  if (DataEmissao != "//") {
    edt_DataEmi->SetText(DataEmissao);
    edt_DataEmi->Enabled = false;
  } else {
    edt_DataEmi->Enabled = true;
    edt_DataEmi->SetText("");
  }
  L_NotaEntrada->Caption = NumeroNota;
  L_Valor->Caption = ValorTotal;
  LeTransporte();
  LeTitulos();
  // LeTitulos reopens the related-documents table as well, so these rows have to be added after
  // it.
  if (!nfe) LeDocumentosRelacionados();

  RxMemoryData.SetIndexFieldNames("ProdutoPara");
  // The validation handlers of the grid return at once while this is false. It is turned on after
  // the document has been read, so from here on the codes put in the rows are checked.
  Confere = true;
  AtualizaPreenchimento();
  HabilitaDesabilitaColunasImpostoAuto(vImpostoEntradaAutomatico);
}

// An NF-e gives one title for each "dup" element. A CT-e gives its titles from the billing
// element, or from the instalment rows registered for the supplier and category when these ask for
// automatic titles.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::LeTitulos() {
  Reabre(RxMTitulos);
  Reabre(RxMemoryDocRelacionados);
  int sequencial = 1;
  const auto adiciona = [&](const Variant& valor, const std::string& numero, const Variant& vencimento, int aprovado) {
    AdicionaTitulo(valor, numero, vencimento, aprovado, sequencial++, NomeRemetente);
  };
  // A value of the document; left empty when the element is empty.
  const auto valor = [](const pugi::xml_node& no, const char* elemento) {
    return NumeroXml(ElementoXml(no, NamespaceDe(no)).Texto(elemento));
  };
  if (EspecieImportacao == "NFe") {
    for (const pugi::xml_node& dup : DesdePrimeiro(DocXML.Caminho("infNFe/cobr/dup"))) {
      const ElementoXml titulo(dup, NamespaceDe(dup));
      adiciona(valor(dup, "vDup"), titulo.Texto("nDup"), DataDeTexto(DataXml(titulo.Texto("dVenc"))), 0);
    }
    return;
  }
  Q_VerificaTransportadora.Close();
  Q_VerificaTransportadora.ParamByName("CODIGO_FORNECEDOR").SetAsFloat(codFornec);
  // Before a category is chosen the query runs with 0, so the same reading serves the first load.
  Q_VerificaTransportadora.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA")
      .SetAsFloat(SeqCategoriaEntrada.IsNullOrEmpty() ? 0 : SeqCategoriaEntrada.AsDouble());
  Q_VerificaTransportadora.Open();
  // The buttons are enabled again on each CT-e reading, so a former automatic result does not keep
  // them off.
  sbInserirTitulo->Enabled = true;
  sbExcluirTitulo->Enabled = true;
  // The flag is read from the first row only; the loop further down goes through all the rows as
  // instalments.
  const bool automatico =
      !Q_VerificaTransportadora.IsEmpty() && Q_VerificaTransportadora.FieldByName("GERA_TITULO_FRETE_AUTO").AsInteger() == 1;
  if (!automatico) {
    for (const pugi::xml_node& fatura : DesdePrimeiro(DocXMLCTe.Caminho("infCte/infCTeNorm/cobr/fat")))
      adiciona(valor(fatura, "vOrig"), NumeroNota, DataDeTexto(DataEmissao), 0);
    return;
  }
  sbInserirTitulo->Enabled = false;
  sbExcluirTitulo->Enabled = false;
  const double total = ValorTotalDocumento(ValorTotal);
  double soma = 0;
  for (Q_VerificaTransportadora.First(); !Q_VerificaTransportadora.Eof(); Q_VerificaTransportadora.Next()) {
    const bool criterioS = Q_VerificaTransportadora.FieldByName("CRITERIO_APROVACAO_PARCELAS").AsString() == "S";
    const int numero = Q_VerificaTransportadora.FieldByName("NUMERO").AsInteger();
    const int ultima = Q_VerificaTransportadora.FieldByName("ULTIMA_PARCELA").AsInteger();
    double parcela = 0;
    // Under criterion "S" the last instalment takes what the rounded ones left over. For 100.00 in
    // three parts of 33.33% the first two are 33.33 and the last is 34.34 minus 1.00, that is
    // 33.34. The remainder is right only if the last instalment's row comes after the others.
    if (!criterioS || numero != ultima) {
      parcela = ArredondaDuasCasas(Q_VerificaTransportadora.FieldByName("PERCENTUAL").AsFloat() * total / 100);
      soma += parcela;
    } else {
      parcela = ArredondaDuasCasas(total - soma);
    }
    // A skipped instalment does not use up a sequence number, since the number advances inside
    // adiciona.
    if (parcela <= 0) continue;
    // Due dates count from the issue date. The approval flag is 1 just for the first of several
    // instalments under criterion "S": three instalments give 1, 0, 0, and a single one gives 0.
    adiciona(Variant(parcela), NumeroNota,
             DiasApos(DataEmissao, Q_VerificaTransportadora.FieldByName("DIAS_VENCIMENTO").AsInteger()),
             criterioS && numero == 1 && ultima > 1 ? 1 : 0);
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::LeDocumentosRelacionados() {
  Reabre(RxMemoryDocRelacionados);
  const ElementoXml infDoc = DocXMLCTe.Caminho("infCte/infCTeNorm/infDoc");
  for (const pugi::xml_node& no : DesdePrimeiro(infDoc.Filho("infNF")))
    AdicionaNotaPapel(ElementoXml(no, NamespaceDe(no)));
  for (const pugi::xml_node& no : DesdePrimeiro(infDoc.Filho("infNFe")))
    AdicionaNotaEletronica(ElementoXml(no, NamespaceDe(no)).Texto("chave"));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::AdicionaNotaPapel(const ElementoXml& nota) {
  data::MemoryDataSet& documentos = RxMemoryDocRelacionados;
  const std::string modelo = nota.Texto("mod");
  documentos.Append();
  documentos.FieldByName("chaveacesso").SetAsString("");
  documentos.FieldByName("DataEmissao").SetAsString(DataXml(nota.Texto("dEmi")));
  documentos.FieldByName("serie").SetAsString(nota.Texto("serie"));
  documentos.FieldByName("Nota").SetValue(NumeroXml(nota.Texto("nDoc")));
  documentos.FieldByName("Mod").SetAsString(modelo);
  documentos.FieldByName("Valor").SetAsString(nota.Texto("vNF"));
  // The kind is derived from the model, written with or without its leading zero; any other model
  // leaves it blank.
  documentos.FieldByName("especie").SetAsString(modelo == "01" || modelo == "1"   ? "NF"
                                                : modelo == "04" || modelo == "4" ? "NFP"
                                                                                  : "");
  documentos.Post();
}

// Only the access key comes from the CT-e; the date, series and number come from this company's
// record of that invoice. When there is none the row is still added, with the key and those three
// fields unset.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::AdicionaNotaEletronica(const std::string& chave) {
  data::MemoryDataSet& documentos = RxMemoryDocRelacionados;
  Q_BuscaNfe.Close();
  Q_BuscaNfe.ParamByName("CHAVE_ACESSO").SetAsString(chave);
  Q_BuscaNfe.ParamByName("CODIGO_EMPRESA").SetAsFloat(CodigoEmpresa);
  Q_BuscaNfe.Open();
  documentos.Append();
  documentos.FieldByName("chaveacesso").SetAsString(chave);
  if (!Q_BuscaNfe.IsEmpty()) {
    const data::Field& emissao = Q_BuscaNfe.FieldByName("DATA_EMISSAO");
    documentos.FieldByName("DataEmissao")
        .SetAsString(emissao.IsNull() ? "" : FormatDateTime("dd/mm/yyyy", emissao.AsDateTime()));
    documentos.FieldByName("serie").SetAsString(Q_BuscaNfe.FieldByName("SERIE").AsString());
    documentos.FieldByName("Nota").SetValue(Q_BuscaNfe.FieldByName("NUMERO_DOCUMENTO").AsVariant());
  }
  documentos.FieldByName("especie").SetAsString("NFe");
  documentos.FieldByName("Mod").SetAsString("NFe");
  documentos.Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::b_PesquisaClick(TObject* Sender) {
  if (Sender != b_Pesquisa) return;
  const Variant escolha = F_PesquisaGlobal5->Open(kSqlPesquisaCategoria, 1, 2, 3, pgWordSearch);
  // A search closed without a choice leaves the typed category as it was.
  if (escolha.IsNullOrEmpty()) return;
  edt_CategoriaEntrada->SetText(escolha.AsString());
  // The exit handler is called directly so that a picked category goes through the same steps as a
  // typed one.
  edt_CategoriaEntradaExit(edt_CategoriaEntrada);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::edt_CategoriaEntradaExit(TObject* /*Sender*/) {
  const std::string texto = Trim(edt_CategoriaEntrada->Text());
  lblCategoria->Caption = BuscaValor("korva_mat.categoria_nota_entrada", "DESCRICAO", "SEQUENCIAL_CATEGORIA_ENTRADA",
                                     "", texto.empty() ? Variant::Null() : Variant(texto))
                              .AsString();
  const int categoria = static_cast<int>(TextoParaNumero(texto, 0));
  if (categoria > 0) {
    // This block runs for the first category accepted; once old_Categoria is set, leaving the
    // field again repeats only the steps outside it.
    if (old_Categoria == 0) {
      q_CategoriaEntrada.Close();
      q_CategoriaEntrada.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsInteger(categoria);
      q_CategoriaEntrada.Open();
      // The warning leaves the method before SeqCategoriaEntrada and old_Categoria are set, so
      // after a correction the block runs again in full.
      if (q_CategoriaEntrada.IsEmpty())
        AvisaEPara(nNF + " - Categoria de entrada não cadastrada", ".:: Informação ::.", MB_ICONINFORMATION,
                   edt_CategoriaEntrada);
      SeqCategoriaEntrada = Variant(categoria);
      old_Categoria = categoria;
      // The screen is shown before the user gives the entry date: whether the automatic entry
      // taxes apply is decided again with the date the items are mapped for.
      HabilitaDesabilitaImpostoEntradaAutomatico();
      buscaDeParaCategoria();
      atualizaListaOrdemCompra();
    }
    geraTitulosAutomaticos();
  }
  AtualizaPreenchimento();
  HabilitaDesabilitaColunasImpostoAuto(vImpostoEntradaAutomatico);
}

// Rebuilds the memo as the union of what it already held and the orders named by the items. With
// no order rows the memo is left untouched.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::atualizaListaOrdemCompra() {
  if (!RxMemoryOrdemCompra.Active() || RxMemoryOrdemCompra.IsEmpty()) return;
  // Both keys are emptied first, or orders from an earlier run would come back in the list.
  LimpaClausulaIn(99);
  LimpaClausulaIn(98);
  // The memo's lines are saved under key 98 before the memo is cleared below.
  for (int i = 0; i < Memo_OrdemCompra->Lines.Count(); ++i)
    if (!Trim(Memo_OrdemCompra->Lines[i]).empty()) InsereClausulaIn(98, Variant(Memo_OrdemCompra->Lines[i]));
  Memo_OrdemCompra->Lines.Clear();

  data::Query numero;
  numero.SQL.SetText(kSqlNumeroOrdemCompra);
  for (RxMemoryOrdemCompra.First(); !RxMemoryOrdemCompra.Eof(); RxMemoryOrdemCompra.Next()) {
    const std::string ordem = RxMemoryOrdemCompra.FieldByName("NUMERO_ORDEM_COMPRA").AsString();
    numero.Close();
    // The text is cut by position: "2023/1234" gives year 2023 from the first four characters and
    // number 1234 from the sixth onwards. Unreadable parts become 0, and an order that is not
    // found is left out.
    numero.ParamByName("ANO_ORDEM_COMPRA").SetAsFloat(TextoParaNumero(Copy(ordem, 1, 4), 0));
    numero.ParamByName("NUMERO_ORDEM_COMPRA").SetAsFloat(TextoParaNumero(Copy(ordem, 6, ordem.size()), 0));
    numero.Open();
    const std::string encontrada = numero.IsEmpty() ? "" : numero.FieldByName("NUMERO_ORDEM").AsString();
    if (!encontrada.empty()) InsereClausulaIn(99, Variant(encontrada));
  }
  data::Query listadas;
  listadas.SQL.SetText(kSqlOrdensListadas);
  listadas.Open();
  for (; !listadas.Eof(); listadas.Next()) Memo_OrdemCompra->Lines.Add(listadas.FieldByName("CARACTER").AsString());
  // Runs last, when the memo already shows the merged list.
  atualizaItensMapeados();
}

}  // namespace korva::purchasing
