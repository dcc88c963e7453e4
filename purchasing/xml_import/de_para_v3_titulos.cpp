// The XML import screen: the payable titles that the document (NF-e duplicates, CT-e invoice)
// and the carrier's freight-parcel rule call for, the CT-e title buttons, and the new-row
// defaults of the titles and of the mapping grid.
#include <algorithm>

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "purchasing/xml_import/f_nota_entrada_de_para_v3.h"
#include "purchasing/xml_import/xml_valores.h"

namespace korva::purchasing {

namespace {

// The date that is `dias` days after a "dd/mm/yyyy" text; Null when the text is no date.
Variant DiasApos(const std::string& ddmmyyyy, int dias) {
  const Variant data = DataDeTexto(ddmmyyyy);
  return data.IsNullOrEmpty() ? data : Variant::FromDate(data.AsDateTime() + dias);
}

// Less `deducao`, keeping Null as it is.
Variant Menos(const Variant& valor, double deducao) {
  return valor.IsNullOrEmpty() ? valor : Variant(valor.AsDouble() - deducao);
}

}  // namespace

// Adiantamento is not written here and is left to the new-row defaults, so a title made this way
// counts as an ordinary one and TotalAdiantamentos skips it.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AdicionaTitulo(const Variant& valor, const std::string& numero,
                                                             const Variant& vencimento, int aprovado, int sequencial,
                                                             const std::string& razaoSocial) {
  RxMTitulos.Append();
  RxMTitulos.FieldByName("Valor").SetValue(valor);
  RxMTitulos.FieldByName("NumeroDuplicata").SetAsString(numero);
  RxMTitulos.FieldByName("DataVencimento").SetValue(vencimento);
  // Fornecedor goes in before RazaoSocial on purpose. Once Confere is set, a change of supplier
  // looks up its registered name and writes RazaoSocial itself; in the reverse order that lookup
  // would replace the name the caller passed.
  RxMTitulos.FieldByName("Fornecedor").SetAsFloat(codFornec);
  RxMTitulos.FieldByName("RazaoSocial").SetAsString(razaoSocial);
  RxMTitulos.FieldByName("Sequencial").SetAsInteger(sequencial);
  RxMTitulos.FieldByName("Aprovado").SetAsInteger(aprovado);
  RxMTitulos.Post();
}

// Sums the rows whose Adiantamento is 1 by walking the dataset itself, so the cursor ends past the
// last row and a caller that needs the current title must position it again. An empty dataset
// gives 0.
double TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::TotalAdiantamentos() {
  double total = 0;
  for (RxMTitulos.First(); !RxMTitulos.Eof(); RxMTitulos.Next())
    if (RxMTitulos.FieldByName("Adiantamento").AsInteger() == 1) total += RxMTitulos.FieldByName("Valor").AsFloat();
  return total;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::TitulosNFe(double totalAdiantamento) {
  // The advance is deducted once: from the first duplicates in turn, as far as each goes, so
  // that the titles and the advances add up to the document total. A duplicate the advance
  // covers whole gives no title.
  double aDeduzir = totalAdiantamento;
  for (const ElementoXml& dup : DocXML.Caminho("infNFe/cobr").Filhos("dup")) {
    // A duplicate without a readable vDup still becomes a title, with a Null amount, and uses up
    // none of the advance.
    Variant valor = NumeroXml(dup.Texto("vDup"));
    if (!valor.IsNullOrEmpty() && aDeduzir > 0) {
      // With an advance of 150 and duplicates of 100 and 200, the first takes 100 and drops out,
      // leaving 50 to deduct; the second becomes 150. Titles 150 plus advances 150 give back the
      // 300 of the document.
      const double deducao = std::min(aDeduzir, valor.AsDouble());
      aDeduzir -= deducao;
      valor = Menos(valor, deducao);
      // Compared after rounding, so that a remainder below half a cent left by the floating-point
      // subtraction does not become a title of its own. The skip comes before contadorTitulos_ is
      // raised, so the numbering has no gap.
      if (ArredondaDuasCasas(valor.AsDouble()) <= 0) continue;
    }
    AdicionaTitulo(valor, dup.Texto("nDup"), DataDeTexto(DataXml(dup.Texto("dVenc"))), 0, contadorTitulos_++, NomeRemetente);
  }
}

// Proposes the titles of a freight document in one of two ways. When the carrier's rule has
// GERA_TITULO_FRETE_AUTO at 1, each rule row gives a parcel of the document total; otherwise the
// invoice in the XML gives a single title. Either way the advances are taken off first.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::TitulosCTe(double totalAdiantamento) {
  Q_VerificaTransportadora.Close();
  Q_VerificaTransportadora.ParamByName("CODIGO_FORNECEDOR").SetAsFloat(codFornec);
  Q_VerificaTransportadora.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA")
      .SetAsFloat(SeqCategoriaEntrada.IsNullOrEmpty() ? 0 : SeqCategoriaEntrada.AsDouble());
  Q_VerificaTransportadora.Open();
  // Both buttons are opened before the branch because the manual path returns early and must leave
  // them usable; the automatic path closes them again below.
  sbInserirTitulo->Enabled = true;
  sbExcluirTitulo->Enabled = true;
  const bool automatico =
      !Q_VerificaTransportadora.IsEmpty() && Q_VerificaTransportadora.FieldByName("GERA_TITULO_FRETE_AUTO").AsInteger() == 1;
  const ElementoXml infCte = DocXMLCTe.Filho("infCte");
  if (!automatico) {
    const ElementoXml fat = infCte.Caminho("infCTeNorm/cobr/fat");
    // Without an invoice element no title is proposed, and the buttons stay enabled so that the
    // user can enter one.
    if (!fat.Existe()) return;
    Variant valor = NumeroXml(fat.Texto("vOrig"));
    // The invoice may come without vOrig; the amount then falls back to the vComp of the service
    // components. If that is missing too, Menos keeps the Null and the title is added without an
    // amount.
    if (valor.IsNullOrEmpty()) valor = NumeroXml(infCte.Texto("vPrest/Comp/vComp"));
    AdicionaTitulo(Menos(valor, totalAdiantamento), NumeroNota, DataDeTexto(DataEmissao), 0, contadorTitulos_++, NomeRemetente);
    return;
  }
  sbInserirTitulo->Enabled = false;
  sbExcluirTitulo->Enabled = false;
  // Percentages apply to what is left after the advances: a total of 1000 with 100 advanced leaves
  // 900, so a 50 % parcel is 450, not 500.
  const double restante = ValorTotalDocumento(ValorTotal) - totalAdiantamento;
  double soma = 0;
  for (Q_VerificaTransportadora.First(); !Q_VerificaTransportadora.Eof(); Q_VerificaTransportadora.Next()) {
    const bool criterioS = Q_VerificaTransportadora.FieldByName("CRITERIO_APROVACAO_PARCELAS").AsString() == "S";
    const int numero = Q_VerificaTransportadora.FieldByName("NUMERO").AsInteger();
    const int ultima = Q_VerificaTransportadora.FieldByName("ULTIMA_PARCELA").AsInteger();
    double valor = 0;
    // Under criterion S the last parcel takes the remainder, which absorbs the rounding: 100 in
    // three parcels of 33.33 % gives 33.33, 33.33 and 33.34. This needs the last parcel to come
    // after the others, since soma holds only the rows already read. Under another criterion the
    // last parcel is a plain percentage as well.
    if (criterioS && numero == ultima) {
      valor = ArredondaDuasCasas(restante - soma);
    } else {
      valor = ArredondaDuasCasas(Q_VerificaTransportadora.FieldByName("PERCENTUAL").AsFloat() * restante / 100);
      soma += valor;
    }
    // A parcel that comes to nothing, such as the remainder when the earlier ones already reach
    // the total, gives no title and takes no sequence number.
    if (valor <= 0) continue;
    // Only under criterion S, and only for the first of several parcels, is the title created with
    // Aprovado at 1. A single parcel (ultima 1) stays at 0.
    AdicionaTitulo(Variant(valor), NumeroNota,
                   DiasApos(DataEmissao, Q_VerificaTransportadora.FieldByName("DIAS_VENCIMENTO").AsInteger()),
                   criterioS && numero == 1 && ultima > 1 ? 1 : 0, contadorTitulos_++, NomeRemetente);
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::geraTitulosAutomaticos() { GeraTitulosAutomaticos(false); }

// Rebuilds the titles of a CT-e from scratch. Unlike TitulosCTe it deducts no advance, names the
// supplier from the rule query instead of NomeRemetente, numbers the parcels from 0 with its own
// counter and locks or opens the title grid too.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GeraTitulosAutomaticos(bool elementosSeguintes) {
  if (EspecieImportacao != "CTe") return;
  Q_VerificaTransportadora.Close();
  Q_VerificaTransportadora.ParamByName("CODIGO_FORNECEDOR").SetAsFloat(codFornec);
  // The category comes from the edit box, so what the user has typed there decides the rule; a
  // blank or non-numeric text looks up category 0.
  Q_VerificaTransportadora.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA")
      .SetAsInteger(StrToIntDef(Trim(edt_CategoriaEntrada->Text()), 0));
  Q_VerificaTransportadora.Open();
  sbInserirTitulo->Enabled = true;
  sbExcluirTitulo->Enabled = true;
  cxGrid2DBTableView1->Editable = true;
  RxMTitulos.Close();
  RxMTitulos.Open();
  const std::string razaoSocial = Q_VerificaTransportadora.FieldByName("RAZAO_SOCIAL").AsString();
  const auto adiciona = [&](const Variant& valor, const Variant& vencimento, int aprovado, int sequencial) {
    AdicionaTitulo(valor, NumeroNota, vencimento, aprovado, sequencial, razaoSocial);
  };
  const bool automatico =
      !Q_VerificaTransportadora.IsEmpty() && Q_VerificaTransportadora.FieldByName("GERA_TITULO_FRETE_AUTO").AsInteger() == 1;
  if (!automatico) {
    const ElementoXml fat = DocXMLCTe.Caminho("infCte/infCTeNorm/cobr/fat");
    if (!fat.Existe()) return;
    adiciona(NumeroXml(fat.Texto("vOrig")), DataDeTexto(DataEmissao), 0, 0);
    if (!elementosSeguintes) return;
    // Each element after the invoice in the charge group (its duplicates) is a title too, of the
    // amount its own vOrig gives (none for a duplicate, which has no such child).
    const std::string espaco = NamespaceDe(fat.No());
    // The sibling walk also meets text and comment nodes, which the type test leaves out. The
    // namespace is taken from the invoice node so that child lookups in the siblings resolve as
    // they do in the invoice.
    for (pugi::xml_node seguinte = fat.No().next_sibling(); seguinte; seguinte = seguinte.next_sibling())
      if (seguinte.type() == pugi::node_element)
        adiciona(NumeroXml(ElementoXml(seguinte, espaco).Texto("vOrig")), DataDeTexto(DataEmissao), 0, 0);
    return;
  }
  // Automatic parcels follow the rule, so here adding, deleting and editing titles are all closed.
  sbInserirTitulo->Enabled = false;
  sbExcluirTitulo->Enabled = false;
  cxGrid2DBTableView1->Editable = false;
  const double total = ValorTotalDocumento(ValorTotal);
  double soma = 0;
  int sequencial = 0;
  for (Q_VerificaTransportadora.First(); !Q_VerificaTransportadora.Eof(); Q_VerificaTransportadora.Next()) {
    const int numero = Q_VerificaTransportadora.FieldByName("NUMERO").AsInteger();
    const int ultima = Q_VerificaTransportadora.FieldByName("ULTIMA_PARCELA").AsInteger();
    double valor = 0;
    // The remainder goes to the last parcel whatever the criterion, and here too the rows must
    // arrive with that parcel at the end. 200 at 30 % and 70 % gives 60, then 200 - 60 = 140.
    if (ultima != numero) {
      valor = ArredondaDuasCasas(Q_VerificaTransportadora.FieldByName("PERCENTUAL").AsFloat() * total / 100);
      soma += valor;
    } else {
      valor = ArredondaDuasCasas(total - soma);
    }
    if (valor <= 0) continue;
    adiciona(Variant(valor), DiasApos(DataEmissao, Q_VerificaTransportadora.FieldByName("DIAS_VENCIMENTO").AsInteger()),
             numero == 1 && ultima > 1 ? 1 : 0, sequencial++);
  }
}

// Adds a blank title for the user to fill in: amount 0, duplicate "0", due on the issue date. The
// focus then goes to the supplier column, the first thing likely to differ from the document's
// sender.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::sbInserirTituloClick(TObject* /*Sender*/) {
  if (EspecieImportacao != "CTe") return;
  RxMTitulos.Append();
  RxMTitulos.FieldByName("Valor").SetAsFloat(0);
  RxMTitulos.FieldByName("NumeroDuplicata").SetAsString("0");
  RxMTitulos.FieldByName("DataVencimento").SetValue(DataDeTexto(DataEmissao));
  RxMTitulos.FieldByName("Fornecedor").SetAsFloat(codFornec);
  RxMTitulos.FieldByName("RazaoSocial").SetAsString(L_Remetente->Caption);
  RxMTitulos.Post();
  if (cxGrid2DBTableView1->CanFocus()) cxGrid2DBTableView1->SetFocus();
  cxGrid2DBTableView1->SetFocusedColumn(cxGrid2DBTableView1->ColumnByFieldName("Fornecedor"));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::sbExcluirTituloClick(TObject* /*Sender*/) {
  if (EspecieImportacao != "CTe") return;
  // Active is tested first because IsEmpty means something only on an open dataset, and there must
  // be a current row to delete.
  if (RxMTitulos.Active() && !RxMTitulos.IsEmpty()) RxMTitulos.Delete();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMTitulosNewRecord(data::DataSet& DataSet) {
  // The grid drawing, the edit lock and the advance total all compare this flag with 1, so a new
  // row starts as an explicit 0 instead of Null.
  DataSet.FieldByName("Adiantamento").SetAsInteger(0);
  DataSet.FieldByName("Sequencial").SetAsInteger(0);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMTitulosCalcFields(data::DataSet& DataSet) {
  DataSet.FieldByName("AdiantamentoDescricao")
      .SetAsString(DataSet.FieldByName("Adiantamento").AsInteger() == 1 ? "Adiantamento" : "");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMTitulosFornecedorChange(data::Field& Sender) {
  // The titles the load proposes carry the document's supplier; the name is looked up once the
  // document is loaded and the user (or the category exit) changes a title.
  if (!Confere || Sender.IsNull() || Trim(Sender.AsString()).empty()) return;
  data::Query fornecedor;
  fornecedor.SQL.SetText("SELECT RAZAO_SOCIAL FROM KORVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR");
  fornecedor.ParamByName("CODIGO_FORNECEDOR").SetValue(Sender.AsVariant());
  fornecedor.Open();
  if (fornecedor.IsEmpty()) throw Exception("Fornecedor não existe!");
  // A field can be written only while the row is in edit or insert; when the change arrives in
  // browse state the row is put into edit first.
  if (RxMTitulos.State() == data::dsBrowse) RxMTitulos.Edit();
  RxMTitulos.FieldByName("RazaoSocial").SetAsString(fornecedor.FieldByName("RAZAO_SOCIAL").AsString());
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid2DBTableView1CustomDrawCell(TGridView* Sender,
                                                                                 const TGridCell& Cell,
                                                                                 TCellStyle& Style) {
  Style.Font.Color = clWindowText;
  if (Cell.Selected) {
    Style.Font.Color = clBlack;
    Style.Color = clWindow;
  }
  // Tested last so that an advance shows in blue even in the selected cell, where the black set
  // above would otherwise win; the selected background is kept.
  if (VarToStr(Sender->RecordValue(Cell.RecordIndex, "Adiantamento")) == "1") Style.Font.Color = clBlue;
}

// Advances are read-only in the grid. Allow is only ever lowered here, so a refusal made before
// this handler stands.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid2DBTableView1Editing(TGridView* Sender, bool& Allow) {
  data::DataSet* titulos = Sender->DataSet();
  if (titulos != nullptr && titulos->FieldByName("Adiantamento").AsInteger() == 1) Allow = false;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataNewRecord(data::DataSet& DataSet) {
  // Rates start at 0 instead of Null, so a row whose document brings no rate for a tax still holds
  // a number.
  for (const char* aliquota : {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms", "AliquotaIcmsST"})
    DataSet.FieldByName(aliquota).SetAsFloat(0);
}

}  // namespace korva::purchasing
