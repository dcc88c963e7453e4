/*
 * Lays out and feeds a printed document for each selected note whose category issues papers
 * without fiscal value, and afterwards marks those notes. The constructor sets the query texts and
 * builds the layout without opening anything; Prepara opens the main query and returns the report
 * for the caller to print. While it prints, each note's header reloads the item and receivable
 * queries that the two lists in the detail band read. The selection is shared through the rows of
 * korva.CLAUSULA_IN with CHAVE 0, which must be in place before Prepara and unchanged until
 * MarcaImpressos has run.
 */
#include "invoicing/nota_faturada/documento_sem_validade_report.h"

#include "frame/korva_session_facts.h"

namespace korva::nota_faturada {

namespace {

// The notes of key 0 whose category issues documents without fiscal value, by number.
constexpr const char* kSqlDoc = R"(/*PRG#4492*/
SELECT N.SEQUENCIAL_NOTA_SAIDA,
       LPAD(N.NOTA_SAIDA, 8, '0') NUMERO,
       N.SERIE,
       N.DATA_EMISSAO,
       N.DATA_SAIDA,
       TO_CHAR(SYSDATE, 'HH24:MI') HORA,
       E.RAZAO_SOCIAL NOME_EMPRESA,
       E.ENDERECO || ', ' || E.NUMERO || ' - ' || E.BAIRRO ENDERECO_EMPRESA,
       'CEP ' || E.CEP || ' ' || E.CIDADE || ' - ' || E.UF CIDADE_EMPRESA,
       'Fone ' || E.FONE || '    Fax ' || E.FAX FONE_EMPRESA,
       'Site ' || E.HOME_PAGE SITE_EMPRESA,
       C.RAZAO_SOCIAL NOME_CLIENTE,
       C.CGC CGC_CLIENTE,
       EN.ENDERECO || ', ' || EN.NUMERO ENDERECO_CLIENTE,
       EN.BAIRRO BAIRRO_CLIENTE,
       EN.CEP CEP_CLIENTE,
       EN.CIDADE CIDADE_CLIENTE,
       EN.UF UF_CLIENTE,
       EN.RG_INSCRICAO INSCRICAO_CLIENTE,
       T.RAZAO_SOCIAL NOME_TRANSPORTADORA,
       T.CGC CGC_TRANSPORTADORA,
       T.ENDERECO || ', ' || T.NUMERO ENDERECO_TRANSPORTADORA,
       T.CIDADE CIDADE_TRANSPORTADORA,
       T.UF UF_TRANSPORTADORA,
       T.INSCRICAO_ESTADUAL INSCRICAO_TRANSPORTADORA,
       DECODE(N.TIPO_FRETE, 'C', 1, 'F', 2) FRETE_POR_CONTA,
       N.PLACA_VEICULO,
       N.UF_PLACA,
       N.QUANTIDADE_VOLUMES,
       N.ESPECIE_VOLUMES,
       N.MARCA,
       N.PESO_BRUTO,
       N.PESO_LIQUIDO,
       N.VALOR_TOTAL,
       N.TOTAL_PRODUTOS
  FROM korva_mat.NOTA_SAIDA N, korva_ven.CATEGORIA_PEDIDO CP, korva_fis.EMPRESA E, korva_fin.CLIENTE C,
       korva_ven.ENTIDADE EN, korva_ven.TRANSPORTADORA T
 WHERE N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM korva.CLAUSULA_IN WHERE CHAVE = 0)
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO
   AND CP.GERA_DOC_SEM_VALIDADE_FISCAL = 1
   AND E.CODIGO_EMPRESA = N.CODIGO_EMPRESA
   AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
   AND EN.ID_ENTIDADE(+) = C.ID_ENTIDADE
   AND T.SEQUENCIAL_TRANSPORTADORA(+) = N.SEQUENCIAL_TRANSPORTADORA
 ORDER BY N.NOTA_SAIDA)";

// The note's receivables, valued at the index of the issue date (1 without an index).
constexpr const char* kSqlTit = R"(/*PRG#4492*/
SELECT T.NUMERO_TITULO, T.DATA_VENCIMENTO,
       T.VALOR * NVL(korva_fin.valor_indice(T.CODIGO_INDICE, N.DATA_EMISSAO), 1) VALOR
  FROM korva_fin.RELACIONAMENTO_TITULO_RECEBER R, korva_fin.TITULO_RECEBER T, korva_mat.NOTA_SAIDA N
 WHERE N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
   AND R.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA
   AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
 ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO)";

// The note's items; square metres and litres are weighed by their quantity.
constexpr const char* kSqlItem = R"(/*PRG#4492*/
SELECT P.CODIGO_PRODUTO, P.DESCRICAO, I.QUANTIDADE, P.CODIGO_UNIDADE_MEDIDA,
       DECODE(LOWER(P.CODIGO_UNIDADE_MEDIDA), 'm2', I.QUANTIDADE, 'lt', I.QUANTIDADE, I.PESO) PESO,
       IP.VALOR_UNITARIO,
       (SELECT LPAD(MIN(TS.CODIGO_TIPO_TRIBUTACAO), 3, '0') FROM korva_fis.TRIBUTACAO_SAIDA TS
         WHERE TS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA AND TS.CODIGO_TIPO_IMPOSTO = 1) CST,
       korva_fis.ALIQUOTA_ICMS(I.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,
       DECODE(LOWER(P.CODIGO_UNIDADE_MEDIDA), 'm2', I.QUANTIDADE, 'lt', I.QUANTIDADE, I.PESO) * IP.VALOR_UNITARIO TOTAL
  FROM korva_ven.ITEM_SAIDA_PRODUTO I, korva_ven.PRODUTO P, korva_ven.ITEM_PEDIDO IP
 WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND IP.SEQUENCIAL_ITEM_PEDIDO(+) = I.SEQUENCIAL_ITEM_PEDIDO
 ORDER BY I.ID_ITEM_SAIDA_PRODUTO)";

// Repeats the key and category tests of the main query, so a selected note of another category
// keeps its state. A change to either filter has to be made in both texts, or the notes marked
// would differ from those printed. Running it twice sets the same value again.
constexpr const char* kSqlMarcaImpressos = R"(/*PRG#4492*/
UPDATE korva_mat.NOTA_SAIDA N
   SET N.SITUACAO = 'I'
 WHERE N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM korva.CLAUSULA_IN WHERE CHAVE = 0)
   AND EXISTS (SELECT 1 FROM korva_ven.CATEGORIA_PEDIDO CP
                WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO
                  AND CP.GERA_DOC_SEM_VALIDADE_FISCAL = 1))";

// One column of a list. The same entry places both the title and the data field, which keeps them
// aligned. The strings are held as bare pointers, so they must outlive the call that uses them;
// the literals passed below do.
struct Coluna {
  const char* titulo;
  // Names the data set column and also forms part of the element names, so it should occur once
  // per list.
  const char* campo;
  // Counted from the left edge of the list, not from the previous column: a column at 18 with
  // width 62 is followed by one at 80. The list is 190 wide, and the last item column ends there,
  // at 163 + 27.
  double left;
  double width;
  const char* formato;
};

// A sub-report over `dataSet` with a title row and one row per record.
print::Report& Lista(print::ReportBand& band, const char* name, double top, data::DataSet& dataSet,
                     std::initializer_list<Coluna> colunas) {
  print::ReportElement& sub = band.AddSubReport(name, 0, top, 190);
  // The sub-report element holds the child report, so the reference taken next is good only as
  // long as Child is not replaced.
  sub.Child = std::make_unique<print::Report>();
  print::Report& lista = *sub.Child;
  // Only the address is stored. The data set must therefore live as long as the report; here both
  // queries are members of the same object.
  lista.DataSet = &dataSet;
  lista.ColumnHeaderBand.Height = 5;
  lista.DetailBand.Height = 5;
  for (const Coluna& coluna : colunas) {
    // The list's name goes in front to tell the elements of the two lists apart: PESO in Itens
    // gives ItensTituloPESO for the title and ItensPESO for the field.
    lista.ColumnHeaderBand.AddLabel(std::string(name) + "Titulo" + coluna.campo, coluna.titulo, coluna.left, 0,
                                    coluna.width, 5)
        .Font.bold = true;
    lista.DetailBand.AddField(std::string(name) + coluna.campo, coluna.campo, coluna.left, 0, coluna.width, 5)
        .DisplayFormat = coluna.formato;
  }
  return lista;
}

}  // namespace

// Prepares everything that stays the same between runs. The report keeps addresses of the member
// queries and the header callback captures this, so the object must stay where it was built for as
// long as the report is used.
DocumentoSemValidade::DocumentoSemValidade() {
  Q_Doc.Name = "Q_Doc";
  Q_Doc.SQL.SetText(kSqlDoc);
  Q_Tit.Name = "Q_Tit";
  Q_Tit.SQL.SetText(kSqlTit);
  Q_Item.Name = "Q_Item";
  Q_Item.SQL.SetText(kSqlItem);

  print::Report& r = ppReport_Doc;
  r.DocumentName = "Documento";
  r.DataSet = &Q_Doc;
  // The group breaks on the note's key and not on its number, so two notes with the same number in
  // different series still start separate pages.
  print::ReportGroup& documento = r.AddGroup("SEQUENCIAL_NOTA_SAIDA");
  documento.NewPage = true;
  print::ReportBand& cabecalho = documento.Header;
  // The lowest row of the header starts at 78 and is 5 high, so it ends at 83 and leaves 17 free
  // above the lists.
  cabecalho.Height = 100;
  // Each document's receivables and items, before its blocks are printed.
  cabecalho.BeforePrint = [this](print::ReportBand&) {
    // Read from the record Q_Doc stands on when the header prints, which is why the loading can't
    // be done once in Prepara.
    const Variant nota = Q_Doc.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value();
    // Both texts name their parameter alike, so one loop serves them. Closing first makes the
    // reopened query run with the new key; otherwise the lists could still show the previous
    // note's rows.
    for (data::Query* query : {&Q_Tit, &Q_Item}) {
      query->Close();
      query->ParamByName("sequencial_nota_saida").SetValue(nota);
      query->Open();
    }
  };
  // Prepara looks this element up by name and uses the result without a test, so the name must be
  // changed in both places.
  cabecalho.AddImage("Logotipo", 0, 0, 30, 20);
  cabecalho.AddLabel("Emitente", "1 - Emitente", 35, 0, 60, 5).Font.bold = true;
  cabecalho.AddField("NomeEmpresa", "NOME_EMPRESA", 35, 5, 110, 5);
  cabecalho.AddField("EnderecoEmpresa", "ENDERECO_EMPRESA", 35, 10, 110, 5);
  cabecalho.AddField("CidadeEmpresa", "CIDADE_EMPRESA", 35, 15, 110, 5);
  cabecalho.AddField("FoneEmpresa", "FONE_EMPRESA", 35, 20, 110, 5);
  cabecalho.AddField("SiteEmpresa", "SITE_EMPRESA", 35, 25, 110, 5);
  cabecalho.AddLabel("LabelNumero", "Nº", 150, 0, 10, 5);
  cabecalho.AddField("Numero", "NUMERO", 160, 0, 30, 5);
  cabecalho.AddLabel("LabelSerie", "Série", 150, 5, 10, 5);
  cabecalho.AddField("Serie", "SERIE", 160, 5, 30, 5);
  cabecalho.AddField("Emissao", "DATA_EMISSAO", 150, 10, 40, 5).DisplayFormat = "dd/mm/yyyy";
  cabecalho.AddField("Saida", "DATA_SAIDA", 150, 15, 40, 5).DisplayFormat = "dd/mm/yyyy";
  // The time at which the main query ran, taken from SYSDATE, not a time stored with the note.
  cabecalho.AddField("Hora", "HORA", 150, 20, 40, 5);

  cabecalho.AddLabel("Destinatario", "2 - Destinatário", 0, 32, 60, 5).Font.bold = true;
  cabecalho.AddField("NomeCliente", "NOME_CLIENTE", 0, 37, 120, 5);
  cabecalho.AddField("CgcCliente", "CGC_CLIENTE", 125, 37, 40, 5);
  cabecalho.AddField("InscricaoCliente", "INSCRICAO_CLIENTE", 165, 37, 25, 5);
  // The address fields and the registration come from the outer-joined entity and stay blank when
  // the customer has none; name and CGC come from the customer itself.
  cabecalho.AddField("EnderecoCliente", "ENDERECO_CLIENTE", 0, 42, 100, 5);
  cabecalho.AddField("BairroCliente", "BAIRRO_CLIENTE", 100, 42, 50, 5);
  cabecalho.AddField("CepCliente", "CEP_CLIENTE", 150, 42, 40, 5);
  cabecalho.AddField("CidadeCliente", "CIDADE_CLIENTE", 0, 47, 80, 5);
  cabecalho.AddField("UfCliente", "UF_CLIENTE", 80, 47, 10, 5);

  cabecalho.AddLabel("Transportador", "Transportador / Volumes Transportados", 0, 55, 100, 5).Font.bold = true;
  cabecalho.AddField("NomeTransportadora", "NOME_TRANSPORTADORA", 0, 60, 90, 5);
  // Prints 1 for freight type C and 2 for F; other types give null and leave the field blank.
  cabecalho.AddField("FretePorConta", "FRETE_POR_CONTA", 90, 60, 10, 5);
  // Plate, volumes and weights belong to the note, so they print even when it has no carrier and
  // the carrier's own fields are blank.
  cabecalho.AddField("Placa", "PLACA_VEICULO", 100, 60, 25, 5);
  cabecalho.AddField("UfPlaca", "UF_PLACA", 125, 60, 10, 5);
  cabecalho.AddField("CgcTransportadora", "CGC_TRANSPORTADORA", 140, 60, 50, 5);
  cabecalho.AddField("EnderecoTransportadora", "ENDERECO_TRANSPORTADORA", 0, 65, 90, 5);
  cabecalho.AddField("CidadeTransportadora", "CIDADE_TRANSPORTADORA", 90, 65, 50, 5);
  cabecalho.AddField("UfTransportadora", "UF_TRANSPORTADORA", 140, 65, 10, 5);
  cabecalho.AddField("InscricaoTransportadora", "INSCRICAO_TRANSPORTADORA", 150, 65, 40, 5);
  cabecalho.AddField("Volumes", "QUANTIDADE_VOLUMES", 0, 70, 20, 5);
  cabecalho.AddField("Especie", "ESPECIE_VOLUMES", 20, 70, 40, 5);
  cabecalho.AddField("Marca", "MARCA", 60, 70, 40, 5);
  cabecalho.AddField("PesoBruto", "PESO_BRUTO", 100, 70, 40, 5).DisplayFormat = ",0.000";
  cabecalho.AddField("PesoLiquido", "PESO_LIQUIDO", 140, 70, 40, 5).DisplayFormat = ",0.000";
  cabecalho.AddLabel("LabelTotalProdutos", "Total dos Produtos", 0, 78, 40, 5);
  // This total and the one below are the amounts stored in the note, not sums of the listed items,
  // so rounding in the list does not change them.
  cabecalho.AddField("TotalProdutos", "TOTAL_PRODUTOS", 40, 78, 40, 5).DisplayFormat = ",0.00";
  cabecalho.AddLabel("LabelTotal", "Total", 100, 78, 20, 5);
  cabecalho.AddField("Total", "VALOR_TOTAL", 120, 78, 40, 5).DisplayFormat = ",0.00";

  print::ReportBand& detalhe = r.DetailBand;
  detalhe.Height = 20;
  // The line total is the weight times the unit price. An item of 10 m2 at 25.00 gives 250.00
  // whatever its stored weight, while 10 pieces weighing 12.5 at 8.00 give 100.00. Without an
  // order item the unit price and the total are null. The ICMS rate is asked for by note, so it is
  // the same on each line.
  Lista(detalhe, "Itens", 0, Q_Item,
        {{"Código", "CODIGO_PRODUTO", 0, 18, ""},
         {"Descrição", "DESCRICAO", 18, 62, ""},
         {"Qtde", "QUANTIDADE", 80, 15, ",0.000"},
         {"Un", "CODIGO_UNIDADE_MEDIDA", 95, 8, ""},
         {"Peso", "PESO", 103, 20, ",0.000"},
         {"Unitário", "VALOR_UNITARIO", 123, 20, ",0.00"},
         {"CST", "CST", 143, 10, ""},
         {"ICMS", "ALIQUOTA_ICMS", 153, 10, "0"},
         {"Total", "TOTAL", 163, 27, ",0.00"}});
  // Starts at 10 because the list above needs 5 for its titles and 5 for a record. It shows the
  // receivables linked to the note itself, settled ones included; one linked only to the order
  // does not appear.
  Lista(detalhe, "Titulos", 10, Q_Tit,
        {{"Título", "NUMERO_TITULO", 0, 40, ""},
         {"Vencimento", "DATA_VENCIMENTO", 40, 30, "dd/mm/yyyy"},
         {"Valor", "VALOR", 70, 30, ",0.00"}});
}

// Returns the member report by reference, so it is valid only while this object lives.
print::Report& DocumentoSemValidade::Prepara() {
  // Closing first forces a fresh read, so a second call picks up a changed selection.
  Q_Doc.Close();
  Q_Doc.Open();
  // The logo goes in once; a company without one prints without it.
  if (std::optional<Bytes> logo = LogotipoEmpresa()) ppReport_Doc.FindElement("Logotipo")->ImageData = *logo;
  return ppReport_Doc;
}

// Meant to follow the printing, while the selection rows are still those Prepara read. The query
// is local because the update returns no rows to keep, and the transaction is not ended here.
void DocumentoSemValidade::MarcaImpressos() {
  data::Query marca;
  marca.Name = "Q_MarcaDocumentos";
  marca.SQL.SetText(kSqlMarcaImpressos);
  marca.ExecSQL();
}

}  // namespace korva::nota_faturada
