/*
 * Completes an imported invoice's cost distribution in memory, tests it against the items, and
 * then writes it together with the invoice's links to orders, bulletins and referenced documents.
 * The generating and testing step needs no invoice number; the writing steps take `nota`, the
 * sequence that their rows refer to. They all work on the in-memory datasets owned by the import
 * form and move their cursors, so no step may count on the row where another left off. A failed
 * test or write leaves as an exception, which the caller must let end the save.
 */
#include "purchasing/xml_import/de_para_v3_distribuicao.h"

#include <algorithm>
#include <string>
#include <vector>

#include "frame/korva_lookups.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "purchasing/xml_import/de_para_v3_ordens.h"
#include "purchasing/xml_import/xml_valores.h"

namespace korva::purchasing {

namespace {

// CODIGO_EMPENHO receives the share's CodigoContaContabil, so the account of the distribution is
// stored under that column.
constexpr const char* kSqlInsereDistribuicaoCusto = R"(INSERT INTO KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA
  (ID_OBJETO_CUSTO_ITEM_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_OBJETO_CUSTO,
   CODIGO_EMPENHO, VALOR)
VALUES
  (:ID_OBJETO_CUSTO_ITEM_ENTRADA, :CODIGO_MATERIAL, :CODIGO_ALMOXARIFADO, :SEQUENCIAL_NOTA_ENTRADA,
   :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO, :VALOR))";

// The key comes from the sequence inside the statement, so only the invoice and the order are
// bound.
constexpr const char* kSqlInsereOcAnimais = R"(INSERT INTO KORVA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO
  (ID_NOTA_ENTRADA_ORD_COMP_GADO, SEQUENCIAL_NOTA_ENTRADA, ID_ORDEM_COMPRA_GADO)
VALUES
  (KORVA_MAT.SQ_NOTA_ENTRADA_ORD_COMP_GADO.NEXTVAL, :SEQUENCIAL_NOTA_ENTRADA, :ID_ORDEM_COMPRA_GADO))";

// Serves both to link a bulletin and to take the link back. NOTA_ENTRADA changes only when
// IMPRIME_NOTA_DEVOLUCAO is 0; otherwise DECODE writes back the value it had. NVL is needed
// because a null OPERACAO compared with 'R' is neither true nor false, and such bulletins would be
// left out.
constexpr const char* kSqlVinculaBoletim = R"(UPDATE KORVA_VEN.BOLETIM_OCORRENCIA_DEV
   SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA,
       NOTA_ENTRADA = DECODE(:IMPRIME_NOTA_DEVOLUCAO, 0, :NOTA_ENTRADA, NOTA_ENTRADA)
 WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV
   AND NVL(OPERACAO, ' ') <> 'R')";

// Finds the bulletins through their SEQUENCIAL_NOTA_ENTRADA, so it returns rows only after the
// bulletins have been linked to the invoice.
constexpr const char* kSqlBOPedidoCartao = R"(SELECT 1
  FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV B, KORVA_VEN.PEDIDO P, KORVA_FIN.ESPECIE_COBRANCA E
 WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND P.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO
   AND E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA
   AND E.TIPO = 'CT')";

// The items of a referenced inbound invoice of the company with the stock account of their
// material's family and group, and the invoice's total.
constexpr const char* kSqlContasNotaReferenciada = R"(SELECT CC.CONTA, I.VALOR_TOTAL VALOR_ITEM, N.VALOR_TOTAL VALOR_NOTA
  FROM KORVA_MAT.NOTA_ENTRADA N
 INNER JOIN KORVA_MAT.ITEM_ENTRADA I ON I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
 INNER JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
  LEFT JOIN KORVA_MAT.GRUPO_CONTA_CONTABIL G
         ON G.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO
  LEFT JOIN KORVA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = G.CONTA_ESTOQUE
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND N.CODIGO_EMPRESA = :CODIGO_EMPRESA
 ORDER BY I.SEQUENCIAL_ITEM_ENTRADA)";

constexpr const char* kSqlInsereDocReferenciado = R"(INSERT INTO KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS
  (ID_NOTA_ENTRADA_DOCUMENTO, SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA_RELACIONADA, NOTA_SAIDA_RELACIONADA, CHAVE_ACESSO,
   ID_NOTA_FISCAL_PRODUTOR, TIPO, MODELO, NUMERO_DOCUMENTO, SERIE, DATA_EMISSAO)
VALUES
  (:ID_NOTA_ENTRADA_DOCUMENTOS, :SEQUENCIAL_NOTA_ENTRADA, :NOTA_ENTRADA_RELACIONADA, :NOTA_SAIDA_RELACIONADA,
   :CHAVE_ACESSO, :ID_NOTA_FISCAL_PRODUTOR, :TIPO, :MODELO, :NUMERO_DOCUMENTO, :SERIE, :DATA_EMISSAO))";

constexpr const char* kSqlBuscaNfe = R"(SELECT N.TIPO_DOCUMENTO, N.SEQUENCIAL_NOTA
  FROM KORVA_NFE.NOTA_FISCAL N
 WHERE N.CHAVE_ACESSO = :CHAVE_ACESSO
   AND N.CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// The date is bound as DD/MM/YYYY text and TRUNC drops the time of the stored one. Only producer
// invoices without an access key qualify. The caller may append a condition on the total, so the
// text has to end inside its WHERE clause.
constexpr const char* kSqlBuscaNFP = R"(SELECT P.ID_NOTA_FISCAL_PRODUTOR
  FROM KORVA_PEC.NOTA_FISCAL_PRODUTOR P
 WHERE TRUNC(P.DATA_EMISSAO) = TO_DATE(:DATA_EMISSAO, 'DD/MM/YYYY')
   AND P.ESPECIE = :ESPECIE
   AND P.NUMERO_NOTA_FISCAL_PRODUTOR = :NUMERO_NOTA_FISCAL_PRODUTOR
   AND P.SERIE = :SERIE
   AND P.CHAVE_ACESSO IS NULL)";

// A closed or empty category reads as 0. That switches off the freight and related-document steps,
// but for IMPRIME_NOTA_DEVOLUCAO 0 is the value that lets the bulletin update set NOTA_ENTRADA.
int Categoria(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela, const char* coluna) {
  data::Query& categoria = tela.q_CategoriaEntrada;
  return categoria.Active() && !categoria.IsEmpty() ? categoria.FieldByName(coluna).AsInteger() : 0;
}

// Unlike the integer reading, a missing category stays null here, so a share is left without an
// account or cost object instead of getting code 0.
Variant CategoriaValor(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela, const char* coluna) {
  data::Query& categoria = tela.q_CategoriaEntrada;
  return categoria.Active() && !categoria.IsEmpty() ? categoria.FieldByName(coluna).AsVariant() : Variant::Null();
}

// A memo holding only blanks or line breaks counts as having no purchase orders.
bool TemOrdensCompra(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) {
  return !Trim(tela.Memo_OrdemCompra->Lines.Text()).empty();
}

// One share of the distribution for the grid row RxMemoryData stands on.
void AdicionaParcela(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela, const Variant& conta, const std::string& descricaoConta,
                     const Variant& objeto, const std::string& descricaoObjeto, double valor) {
  // The item, material and warehouse are copied from the grid's current row, so the caller must
  // position the grid first.
  data::MemoryDataSet& grade = tela.RxMemoryData;
  data::MemoryDataSet& dist = tela.RxMDistribuicaoCusto;
  dist.Append();
  dist.FieldByName("id_item").SetValue(grade.FieldByName("id_item").AsVariant());
  dist.FieldByName("ProdutoPara").SetAsString(grade.FieldByName("ProdutoPara").AsString());
  dist.FieldByName("CodigoAlmoxarifado").SetValue(grade.FieldByName("CodigoAlmoxarifado").AsVariant());
  dist.FieldByName("CodigoContaContabil").SetValue(conta);
  dist.FieldByName("ContaContabil").SetAsString(descricaoConta);
  dist.FieldByName("CodigoObjetoCusto").SetValue(objeto);
  dist.FieldByName("ObjetoCusto").SetAsString(descricaoObjeto);
  dist.FieldByName("Valor").SetAsFloat(valor);
  dist.Post();
}

// The freight spread over the stock accounts of the referenced invoice's items, each by its
// share of that invoice's total; an invoice without items adds nothing.
void DistribuiFretePelaNotaReferenciada(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela, double frete) {
  data::Query itens;
  itens.Name = "Q_ItensDocReferenciado";
  itens.SQL.SetText(kSqlContasNotaReferenciada);
  // Only the related document on the current row is used. Without one the parameter is null, which
  // equals no sequence in SQL, so the query returns no items.
  itens.ParamByName("SEQUENCIAL_NOTA_ENTRADA")
      .SetValue(tela.RxMemoryDocRelacionados.Active() && !tela.RxMemoryDocRelacionados.IsEmpty()
                    ? tela.RxMemoryDocRelacionados.FieldByName("sequencial_nota_enbtrada").AsVariant()
                    : Variant::Null());
  itens.ParamByName("CODIGO_EMPRESA").SetAsFloat(tela.CodigoEmpresa);
  itens.Open();
  const Variant objeto = CategoriaValor(tela, "OBJETO_CUSTO_FRETE");
  for (; !itens.Eof(); itens.Next()) {
    const double total = itens.FieldByName("VALOR_NOTA").AsFloat();
    // An item of 300 in an invoice of 1,200 gives 25 percent, and a freight of 80 then yields a
    // share of 20. An invoice total of 0 gives 0 percent instead of a division by zero.
    const double perc = total != 0 ? itens.FieldByName("VALOR_ITEM").AsFloat() / total * 100 : 0;
    // Every share is attached to the first grid item, whatever the number of referenced items; the
    // caller's summing loop has left the grid past its last row.
    tela.RxMemoryData.First();
    AdicionaParcela(tela, itens.FieldByName("CONTA").AsVariant(), "", objeto, "", SimpleRoundTo(perc * frete / 100));
  }
}

// Sums the net value of all grid rows as the freight, then either spreads it over the accounts of
// the referenced invoice or posts it as a single share with the category's own account and cost
// object.
void GeraDistribuicaoFrete(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) {
  data::MemoryDataSet& grade = tela.RxMemoryData;
  double total = 0;
  for (grade.First(); !grade.Eof(); grade.Next()) total += grade.FieldByName("ProdutoValorLiquido").AsFloat();
  if (Categoria(tela, "OBTER_CONTA_DOC_REFERENCIADO") != 0) {
    DistribuiFretePelaNotaReferenciada(tela, total);
    return;
  }
  // The sum ended past the last row, and the share takes its item data from the current one.
  grade.First();
  AdicionaParcela(tela, CategoriaValor(tela, "EMPENHO_FRETE"), "", CategoriaValor(tela, "OBJETO_CUSTO_FRETE"), "",
                  SimpleRoundTo(total));
}

// A material code of the grid as the distribution test names it (the number, as text).
std::string Material(const std::string& texto) { return FloatToStr(StrToFloatDef(Trim(texto), 0)); }

// Adds up, for each material with a direct-application row, its grid items and its shares, and
// raises on the first material where they differ. Materials without such a row are not tested. The
// sums are taken from a fresh copy of the distribution, and all three datasets lose their
// position.
void TestaDistribuicao(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) {
  data::MemoryDataSet& dist = tela.RxMDistribuicaoCusto;
  data::MemoryDataSet& copia = tela.RxMDistribuicaoCustoAux;
  data::MemoryDataSet& grade = tela.RxMemoryData;
  if (!copia.Active()) copia.Open();
  // Emptied first, since shares left from an earlier attempt would be counted again.
  copia.EmptyDataSet();
  for (dist.First(); !dist.Eof(); dist.Next()) {
    copia.Append();
    for (const char* campo : {"id_item", "ProdutoPara", "CodigoAlmoxarifado", "CodigoContaContabil", "Valor"})
      copia.FieldByName(campo).SetValue(dist.FieldByName(campo).AsVariant());
    // The cost object is optional, and a null one is simply left unset in the copy.
    if (!dist.FieldByName("CodigoObjetoCusto").IsNull())
      copia.FieldByName("CodigoObjetoCusto").SetValue(dist.FieldByName("CodigoObjetoCusto").AsVariant());
    copia.Post();
  }
  tela.CodigoProdutoAux = "0";
  std::vector<std::string> materiais;
  for (grade.First(); !grade.Eof(); grade.Next())
    if (grade.FieldByName("AplicacaoDireta").AsInteger() == 1) {
      const std::string material = Material(grade.FieldByName("ProdutoPara").AsString());
      // Codes are compared as numbers written back to text, so "00123" and "123" are one material
      // and it is tested once.
      if (std::find(materiais.begin(), materiais.end(), material) == materiais.end()) materiais.push_back(material);
    }
  for (const std::string& material : materiais) {
    // The expected value is net value plus ICMS-ST over all rows of the material, including those
    // not marked as direct application. Rows of 100 with 10 of ST and of 40 with none require
    // shares adding up to 150.
    double itens = 0, parcelas = 0;
    for (grade.First(); !grade.Eof(); grade.Next())
      if (Material(grade.FieldByName("ProdutoPara").AsString()) == material)
        itens += grade.FieldByName("ProdutoValorLiquido").AsFloat() + grade.FieldByName("ValorIcmsST").AsFloat();
    // Tells the form which material is under test; after a failure it still holds the one that did
    // not match.
    tela.CodigoProdutoAux = material;
    for (copia.First(); !copia.Eof(); copia.Next())
      if (Material(copia.FieldByName("ProdutoPara").AsString()) == material) parcelas += copia.FieldByName("Valor").AsFloat();
    // Comparing the printed numbers instead of the doubles ignores binary residue too small for
    // FloatToStr to show. There is no further tolerance: a difference of one cent raises.
    if (FloatToStr(parcelas) != FloatToStr(itens))
      throw Exception(" - Valor da Distribuição Financeira " + FloatToStr(parcelas) +
                      " não confere com os itens da nota. Item:" + material + " = " + FloatToStr(itens));
  }
}

}  // namespace

// Order matters: generated shares must all be in place before the test. Shares from purchase
// orders are created only when there are none yet, so that a distribution already entered is kept,
// while the unattended and freight shares are appended to whatever exists.
void GeraETestaDistribuicao(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) {
  data::MemoryDataSet& dist = tela.RxMDistribuicaoCusto;
  data::MemoryDataSet& grade = tela.RxMemoryData;
  // With a filter on, IsEmpty and the loops would see only part of the shares.
  dist.SetFiltered(false);
  if (dist.IsEmpty() && TemOrdensCompra(tela)) GeraDistribuicaoOrdemCompra(tela);
  if (ImportacaoSemTela && !grade.IsEmpty()) {
    // The unattended import posts one share, with the value of the first grid row and the account
    // and cost object held in the MultiCte fields. A cost object of 0 or less is stored as null.
    grade.First();
    AdicionaParcela(tela, Variant(tela.MultiCte_CONTA), tela.MultiCte_DESCR_CONTA_CONTABIL_MC,
                    tela.MultiCte_OBJETO_CUSTO > 0 ? Variant(tela.MultiCte_OBJETO_CUSTO) : Variant::Null(),
                    tela.MultiCte_DESCR_OBJETO_CUSTO_MC, SimpleRoundTo(grade.FieldByName("ProdutoValor").AsFloat()));
  }
  if (Categoria(tela, "FRETE") == 1 && !grade.IsEmpty()) GeraDistribuicaoFrete(tela);
  TestaDistribuicao(tela);
}

void VerificaOrdemCompraDireta(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) {
  tela.verificaOrdemCompraDireta();
}

// Handles two independent links: animal purchase orders first, then return bulletins. Each is
// skipped when its flag on the form is not 1 or its list is empty.
void VinculaAnimaisBoletins(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela, double nota) {
  data::MemoryDataSet& animais = tela.RxMemoryOcAnimais;
  if (tela.ordem_compra_animais == 1 && !animais.IsEmpty()) {
    try {
      data::Query insere;
      insere.SQL.SetText(kSqlInsereOcAnimais);
      for (animais.First(); !animais.Eof(); animais.Next()) {
        insere.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(nota);
        insere.ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(animais.FieldByName("ID_ORDEM_COMPRA_GADO").AsVariant());
        insere.ExecSQL();
      }
    } catch (const std::exception& erro) {
      throw Exception(std::string(" - Operação não realizada! Problemas ao adicionar o Ordem de Compra de Animais!") +
                      erro.what());
    }
  }
  data::MemoryDataSet& boletins = tela.RxMemoryBO;
  if (tela.solicita_boletim_ocorrencia != 1 || boletins.IsEmpty()) return;
  const int imprime = Categoria(tela, "IMPRIME_NOTA_DEVOLUCAO");
  // Acts on the bulletin on which the list's cursor stands. The invoice with 1 links it; null with
  // 0 removes the link.
  const auto vincula = [&](const Variant& notaEntrada, int notaEntradaFlag) {
    data::Query atualiza;
    atualiza.SQL.SetText(kSqlVinculaBoletim);
    atualiza.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(notaEntrada);
    atualiza.ParamByName("IMPRIME_NOTA_DEVOLUCAO").SetAsInteger(imprime);
    atualiza.ParamByName("NOTA_ENTRADA").SetAsInteger(notaEntradaFlag);
    atualiza.ParamByName("ID_BOLETIM_OCORRENCIA_DEV")
        .SetValue(boletins.FieldByName("ID_BOLETIM_OCORRENCIA_DEV").AsVariant());
    atualiza.ExecSQL();
  };
  try {
    // All bulletins are linked before the card query below, which finds them by this link.
    for (boletins.First(); !boletins.Eof(); boletins.Next()) vincula(Variant(nota), 1);
    if (tela.GRB_RegraFinanceira->Visible) {
      data::Query cartao;
      cartao.SQL.SetText(kSqlBOPedidoCartao);
      cartao.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(nota);
      cartao.Open();
      // Releases the choice that an earlier card order may have locked, before deciding for this
      // invoice.
      tela.cxDB_RegraFinanceira->Enabled = true;
      if (!cartao.IsEmpty()) {
        // If at least one linked bulletin's order has a 'CT' collection type, the rule is fixed at
        // the first option and locked, and the invoice already written is updated to 'R' to match.
        tela.cxDB_RegraFinanceira->SetItemIndex(0);
        tela.cxDB_RegraFinanceira->Enabled = false;
        data::Query regra;
        regra.SQL.SetText(
            "UPDATE KORVA_MAT.NOTA_ENTRADA SET REGRA_FINANCEIRA_DEVOLUCAO = 'R' "
            "WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
        regra.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(nota);
        regra.ExecSQL();
      }
    }
  } catch (const std::exception& erro) {
    const std::string mensagem = erro.what();
    // Eof tells where the failure arose. Inside the linking loop the cursor still stands on the
    // bulletin that failed, and that link is taken back; after the loop there is no current row
    // and nothing is undone here. The message is copied beforehand and raised again with the
    // step's own text.
    if (!boletins.Eof()) vincula(Variant::Null(), 0);
    throw Exception(" - Operação não realizada! Problemas ao adicionar o B.O.!" + mensagem);
  }
}

void GravaDistribuicaoOrdens(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela, double nota) {
  data::MemoryDataSet& dist = tela.RxMDistribuicaoCusto;
  // A filter left on the distribution would make the hidden shares go unwritten.
  dist.SetFiltered(false);
  data::Query insere;
  insere.Name = "Q_InsereDistribuicaoCusto";
  insere.SQL.SetText(kSqlInsereDistribuicaoCusto);
  for (dist.First(); !dist.Eof(); dist.Next()) {
    const double almoxarifado = dist.FieldByName("CodigoAlmoxarifado").AsFloat();
    // The code is read as text so that a blank can be told apart and stored as null.
    const std::string objeto = Trim(dist.FieldByName("CodigoObjetoCusto").AsString());
    insere.ParamByName("ID_OBJETO_CUSTO_ITEM_ENTRADA")
        .SetAsFloat(ProximoValorSequencia("korva_mat.SQ_OBJETO_CUSTO_ITEM_ENTRADA"));
    insere.ParamByName("CODIGO_MATERIAL").SetAsString(dist.FieldByName("ProdutoPara").AsString());
    // A share without a warehouse takes the form's UltimoAlmoxarifadoItens, which must therefore
    // be set before this step.
    insere.ParamByName("CODIGO_ALMOXARIFADO").SetAsFloat(almoxarifado != 0 ? almoxarifado : tela.UltimoAlmoxarifadoItens);
    insere.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(nota);
    insere.ParamByName("CODIGO_OBJETO_CUSTO").SetValue(objeto.empty() ? Variant::Null() : Variant(objeto));
    insere.ParamByName("CODIGO_EMPENHO").SetValue(dist.FieldByName("CodigoContaContabil").AsVariant());
    insere.ParamByName("VALOR").SetValue(dist.FieldByName("Valor").AsVariant());
    insere.ExecSQL();
  }
  if (TemOrdensCompra(tela)) GravaOrdensCompra(tela, nota);
}

// Writes one row per related document, in categories that ask for it. The access key decides
// first; without it the model is looked at. A document with neither a key nor one of the accepted
// models is still recorded, with only its own key and the invoice filled.
void GravaDocumentosReferenciados(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela, double nota) {
  if (Categoria(tela, "RELACIONAR_DOCUMENTOS") != 1) return;
  data::MemoryDataSet& documentos = tela.RxMemoryDocRelacionados;
  for (documentos.First(); !documentos.Eof(); documentos.Next()) {
    data::Query insere;
    insere.Name = "Q_insereDocReferenciado";
    insere.SQL.SetText(kSqlInsereDocReferenciado);
    // The branches below each fill only some of the columns, so all the optional ones start as
    // null and none stays unbound.
    for (const char* coluna : {"NOTA_ENTRADA_RELACIONADA", "NOTA_SAIDA_RELACIONADA", "CHAVE_ACESSO",
                               "ID_NOTA_FISCAL_PRODUTOR", "TIPO", "MODELO", "NUMERO_DOCUMENTO", "SERIE", "DATA_EMISSAO"})
      insere.ParamByName(coluna).SetValue(Variant::Null());
    insere.ParamByName("ID_NOTA_ENTRADA_DOCUMENTOS").SetAsFloat(ProximoValorSequencia("korva_mat.sq_nota_entrada_documentos"));
    insere.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(nota);
    const auto campo = [&documentos](const char* nome) { return documentos.FieldByName(nome).AsString(); };
    const std::string chave = campo("chaveacesso");
    const std::string modelo = campo("Mod");
    if (!chave.empty()) {
      insere.ParamByName("MODELO").SetAsString("NFE");
      insere.ParamByName("CHAVE_ACESSO").SetAsString(chave);
      data::Query nfe;
      nfe.Name = "Q_BuscaNfe";
      nfe.SQL.SetText(kSqlBuscaNfe);
      nfe.ParamByName("CHAVE_ACESSO").SetAsString(chave);
      nfe.ParamByName("CODIGO_EMPRESA").SetAsFloat(tela.CodigoEmpresa);
      nfe.Open();
      // 'I' stands unless the key is found for this company. A found document overwrites it with
      // 'S' for document type 1 or 'E' for other types, and puts its sequence in the matching
      // column.
      insere.ParamByName("TIPO").SetAsString("I");
      for (; !nfe.Eof(); nfe.Next()) {
        const bool saida = nfe.FieldByName("TIPO_DOCUMENTO").AsInteger() == 1;
        insere.ParamByName("TIPO").SetAsString(saida ? "S" : "E");
        insere.ParamByName(saida ? "NOTA_SAIDA_RELACIONADA" : "NOTA_ENTRADA_RELACIONADA")
            .SetValue(nfe.FieldByName("SEQUENCIAL_NOTA").AsVariant());
      }
    } else if (modelo == "1" || modelo == "01" || modelo == "4" || modelo == "04") {
      insere.ParamByName("MODELO").SetAsString(modelo == "1" || modelo == "01" ? "NF" : "NFP");
      data::Query produtor;
      produtor.Name = "Q_BuscaNFP";
      std::string sql = kSqlBuscaNFP;
      const std::string valor = campo("Valor");
      // The total narrows the search only when the document gives one. The same condition guards
      // the binding below, because the parameter exists only when this text was added.
      if (valor != "0" && !valor.empty()) sql += "\n   AND P.VALOR_TOTAL = :VALOR_TOTAL";
      produtor.SQL.SetText(sql);
      produtor.ParamByName("DATA_EMISSAO").SetAsString(campo("DataEmissao"));
      produtor.ParamByName("ESPECIE").SetAsString(campo("especie"));
      produtor.ParamByName("NUMERO_NOTA_FISCAL_PRODUTOR").SetValue(documentos.FieldByName("Nota").AsVariant());
      produtor.ParamByName("SERIE").SetAsString(campo("serie"));
      if (valor != "0" && !valor.empty()) produtor.ParamByName("VALOR_TOTAL").SetValue(NumeroXml(valor));
      produtor.Open();
      // With no producer invoice to point to, the document's own series, number and date are kept,
      // so that it can still be identified. When one is found, these columns stay null and its id
      // is stored with type 'R'.
      if (produtor.IsEmpty()) {
        insere.ParamByName("TIPO").SetAsString("I");
        insere.ParamByName("SERIE").SetAsString(campo("serie"));
        insere.ParamByName("NUMERO_DOCUMENTO").SetValue(documentos.FieldByName("Nota").AsVariant());
        insere.ParamByName("DATA_EMISSAO").SetAsString(campo("DataEmissao"));
      }
      // If several invoices match, each pass overwrites the last, so one row is inserted and it
      // refers to the final match.
      for (; !produtor.Eof(); produtor.Next()) {
        insere.ParamByName("TIPO").SetAsString("R");
        insere.ParamByName("ID_NOTA_FISCAL_PRODUTOR").SetValue(produtor.FieldByName("ID_NOTA_FISCAL_PRODUTOR").AsVariant());
      }
    }
    insere.ExecSQL();
  }
}

}  // namespace korva::purchasing
