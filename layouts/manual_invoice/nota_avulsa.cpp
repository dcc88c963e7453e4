#include "layouts/manual_invoice/nota_avulsa.h"

#include <cstdint>
#include <stdexcept>

#include "frame/korva_lookups.h"
#include "frame/korva_text.h"
#include "frame/utils/string_utils.h"
#include "layouts/engine/frame_blocks.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"

namespace korva::layouts {

const char* const kNotasAvulsasSql = R"(SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SEQUENCIAL_PEDIDO,
       NOTA_SAIDA.CODIGO_FORNECEDOR, NOTA_SAIDA.ESPECIE, NOTA_SAIDA.SERIE, NOTA_SAIDA.DATA_SAIDA,
       NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.OBSERVACOES,
       NOTA_SAIDA.DESCONTO, NOTA_SAIDA.FRETE, NOTA_SAIDA.DESPESAS_ACESSORIAS, NOTA_SAIDA.OBSERVACOES_LIVROS_FISCAIS,
       NOTA_SAIDA.OBSERVACOES_CORPO, NOTA_SAIDA.OBSERVACOES_CORPO OBSERVACAO_NOTA, NOTA_SAIDA.OBSERVACOES_ADICIONAIS,
       NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.MARCA, NOTA_SAIDA.SITUACAO,
       NOTA_SAIDA.PRORROGACAO_VENCIMENTO, NOTA_SAIDA.DESCONTO_VALOR, NOTA_SAIDA.SEQUENCIAL_ROMANEIO,
       NOTA_SAIDA.SEQUENCIAL_LANCAMENTO, NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO, NOTA_SAIDA.CODIGO_EMPRESA,
       NOTA_SAIDA.PLACA_VEICULO,
       CLIENTE.CODIGO_CLIENTE, CLIENTE.SEQUENCIAL_MODELO_ROTULO, CLIENTE.SEQUENCIAL_REGIAO_VENDA,
       CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CLIENTE.NOME_FANTAZIA, CLIENTE.E_MAIL, CLIENTE.FAX FAX_CLIENTE,
       CLIENTE.CEP_COBRANCA, CLIENTE.CIDADE_COBRANCA, CLIENTE.CAIXA_POSTAL,
       CLIENTE.ENDERECO_COBRANCA || ' ' || CLIENTE.NUMERO_COBRANCA ENDERECO_COBRANCA, CLIENTE.BAIRRO_COBRANCA,
       CLIENTE.UF_COBRANCA, CLIENTE.E_MAIL_COBRANCA, CLIENTE.FONE_COBRANCA, CLIENTE.FAX_COBRANCA,
       CLIENTE.CAIXA_POSTAL_COBRANCA, CLIENTE.TIPO_PESSOA, CLIENTE.CGC_MATRIZ, CLIENTE.CODIGO_CONTA_CONTABIL,
       CLIENTE.SUFRAMA, CLIENTE.LIMITE_CREDITO, CLIENTE.PONTO_REFERENCIA,
       TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE, CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA,
       TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA,
       TRANSPORTADORA.ENDERECO || ' ' || TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,
       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,
       TRANSPORTADORA.CEP CEP_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,
       TRANSPORTADORA.CGC CGC_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,
       TRANSPORTADORA.TELEFONE FONE_TRANSPORTADORA, TRANSPORTADORA.FAX FAX_TRANSPORTADORA,
       DECODE(NOTA_SAIDA.TIPO_FRETE, 'C', '1', '2') TIPO_FRETE,
       ENTIDADE.NOME NOME_CLIENTE,
       NVL2(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, PROPRIEDADE_RURAL.ENDERECO || ' ' || PROPRIEDADE_RURAL.NUMERO,
            ENTIDADE.ENDERECO || ' ' || ENTIDADE.NUMERO) ENDERECO_CLIENTE,
       NVL2(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, ENTIDADE.BAIRRO) BAIRRO_CLIENTE,
       DECODE(CONFIG_KORVA.CALCULO_FATURAMENTO, 'METODO_C',
              DECODE(ENTIDADE.UF, 'EX', NULL, REPLACE(REPLACE(REPLACE(ENTIDADE.CPF_CNPJ, '.', ''), '-', ''), '/', '')),
              DECODE(ENTIDADE.UF, 'EX', NULL, CLIENTE.CGC)) CGC_CLIENTE,
       NVL2(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, PROPRIEDADE_RURAL.INSCRICAO_PRODUTOR,
            DECODE(ENTIDADE.UF, 'EX', NULL, ENTIDADE.RG_INSCRICAO)) INSCRICAO_ESTADUAL_CLIENTE,
       DECODE(ENTIDADE.UF, 'EX', NULL, ENTIDADE.FONE) FONE_CLIENTE,
       NVL2(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, C.DESCRICAO, ENTIDADE.CIDADE) CIDADE_CLIENTE,
       NVL2(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, PROPRIEDADE_RURAL.CEP, DECODE(ENTIDADE.UF, 'EX', NULL, ENTIDADE.CEP)) CEP_CLIENTE,
       NVL2(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, C.UF, DECODE(ENTIDADE.UF, 'EX', NULL, ENTIDADE.UF)) UF_CLIENTE,
       NVL2(NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA, TRANSPORTADORA.RAZAO_SOCIAL, 'O PROPRIO') RAZAO_SOCIAL_TRANSPORTADORA,
       korva_ven.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,
       korva_ven.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,
       korva_fis.ALIQUOTA_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,
       korva_fis.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,
       korva_fis.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,
       DECODE(korva_fis.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA), 0, NOTA_SAIDA.VALOR_IPI,
              korva_fis.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA)) VALOR_TOTAL_IPI
  FROM korva_mat.NOTA_SAIDA, korva_fin.CLIENTE, korva_ven.TRANSPORTADORA, korva_ven.CATEGORIA_PEDIDO,
       korva.CONFIG_KORVA, korva_ven.ENTIDADE, korva_fin.TIPO_CLIENTE, korva_pec.PROPRIEDADE_RURAL,
       korva_fin.CEP, korva_fin.CIDADE C
 WHERE CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE
   AND NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA = TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA(+)
   AND NOTA_SAIDA.SEQUENCIAL_TIPO_CLIENTE = TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE(+)
   AND NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO = CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO
   AND NOTA_SAIDA.ID_PROPRIEDADE_RURAL = PROPRIEDADE_RURAL.ID_PROPRIEDADE_RURAL(+)
   AND CLIENTE.ID_ENTIDADE(+) = ENTIDADE.ID_ENTIDADE
   AND PROPRIEDADE_RURAL.CEP = CEP.CEP(+)
   AND CEP.CODIGO_CIDADE = C.ID_CIDADE(+)
   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM korva.CLAUSULA_IN WHERE CHAVE = 0)
   AND NOTA_SAIDA.ORIGEM = 'M')";

const char* const kItensNotaAvulsaSql = R"(SELECT CODIGO_PRODUTO, DESCRICAO,
       DECODE(CODIGO_UNIDADE_MEDIDA, '0', 0, QUANTIDADE) QUANTIDADE, PESO,
       DECODE(CODIGO_UNIDADE_MEDIDA, '0', 0, VALOR_UNITARIO) VALOR_UNITARIO, VALOR_TOTAL, INSS, IRRF, IPI, ICMS,
       CODIGO_SITUACAO_TRIBUTARIA, CODIGO_UNIDADE_MEDIDA
  FROM korva_mat.ITEM_NOTA_SERVICO
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
 ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO)";

const char* const kTitulosNotaAvulsaSql = R"(SELECT DECODE(C.IMPRESSAO_VENCIMENTO_FAT, 'O', T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO) data_vencimento,
       T.VALOR, T.NUMERO_TITULO numero_titulo
  FROM korva.CONFIG_KORVA C, korva_fin.RELACIONAMENTO_TITULO_RECEBER R, korva_fin.TITULO_RECEBER T,
       korva_fin.ESPECIE_TITULO ESP_TIT
 WHERE R.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
   AND T.SEQUENCIAL_ESPECIE_TITULO = ESP_TIT.SEQUENCIAL_ESPECIE_TITULO
 ORDER BY T.DATA_VENCIMENTO)";

std::string TrocaTrecho(std::string sql, const std::string& from, const std::string& to) {
  const size_t at = sql.find(from);
  if (at == std::string::npos) throw std::logic_error("statement lacks: " + from);
  return sql.replace(at, from.size(), to);
}

std::string NotasAvulsasComCodigoSql(const std::string& comment, const std::string& extraColumns) {
  std::string sql = kNotasAvulsasSql;
  const auto replace = [&sql](const std::string& from, const std::string& to) {
    const size_t at = sql.find(from);
    if (at == std::string::npos) throw std::logic_error("manual notes' statement lacks: " + from);
    sql.replace(at, from.size(), to);
  };
  replace("ENTIDADE.NOME NOME_CLIENTE,", "ENTIDADE.CODIGO_ENTIDADE || ' - ' || ENTIDADE.NOME NOME_CLIENTE,");
  replace("CLIENTE.PONTO_REFERENCIA,", "CLIENTE.PONTO_REFERENCIA" + extraColumns + ",");
  if (!comment.empty()) replace("SELECT ", "SELECT " + comment + " ");
  return sql;
}

std::string NotasAvulsasVendaOrgaoPublicoSql() {
  return TrocaTrecho(NotasAvulsasComCodigoSql("", ""), "CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA,",
                     "CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA, CATEGORIA_PEDIDO.VENDA_ORGAO_PUBLICO,");
}

std::string NotasAvulsasOlmatraSql(const std::string& comment, bool propertyNameInAddress) {
  std::string sql = kNotasAvulsasSql;
  if (!comment.empty()) sql = TrocaTrecho(sql, "SELECT ", "SELECT " + comment + " ");
  sql = TrocaTrecho(sql, "PROPRIEDADE_RURAL.ENDERECO || ' ' || PROPRIEDADE_RURAL.NUMERO,",
                    propertyNameInAddress ? "PROPRIEDADE_RURAL.NOME||'-'||PROPRIEDADE_RURAL.ENDERECO,"
                                          : "PROPRIEDADE_RURAL.ENDERECO,");
  sql = TrocaTrecho(sql, "PROPRIEDADE_RURAL.INSCRICAO_PRODUTOR,", "PROPRIEDADE_RURAL.INSCRICAO_ESTADUAL,");
  sql = TrocaTrecho(sql, "korva_pec.PROPRIEDADE_RURAL", "korva_agr.PROPRIEDADE_RURAL");
  return TrocaTrecho(sql, "AND CLIENTE.ID_ENTIDADE(+) = ENTIDADE.ID_ENTIDADE",
                     "AND CLIENTE.ID_ENTIDADE = ENTIDADE.ID_ENTIDADE (+)");
}

std::string ItensNotaAvulsaPorTipoSql(const std::string& tipo) {
  const std::string sql = R"(SELECT TO_CHAR(NS.SEQUENCIAL_ITEM_NOTA_SERVICO) SEQUENCIAL_ITEM_NOTA_SERVICO, 'I' TIPO,
       NS.CODIGO_PRODUTO, NS.DESCRICAO, DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE,
       DECODE(MOD(TO_NUMBER(NS.CODIGO_NATUREZA_OPERACAO) * 10, 10), 0,
              TO_CHAR(TO_NUMBER(NS.CODIGO_NATUREZA_OPERACAO), '9999'),
              TO_CHAR(TO_NUMBER(NS.CODIGO_NATUREZA_OPERACAO), '9999.9')) CODIGO_NATUREZA_OPERACAO,
       NS.PESO, DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.VALOR_UNITARIO) VALOR_UNITARIO, NS.VALOR_TOTAL, NS.INSS,
       NS.IRRF, NS.IPI, NS.IPI_VALOR, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA, )";
  if (tipo == "S")
    return sql + R"(0 Codigo_Classificacao, '' Classificacao_Fiscal
  FROM korva_mat.ITEM_NOTA_SERVICO NS
 WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
   AND NS.TIPO = 'S'
 ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO)";
  return sql + R"(CF.Codigo_Classificacao Codigo_Classificacao, P.Classificacao_Fiscal
  FROM korva_mat.ITEM_NOTA_SERVICO NS, korva_ven.PRODUTO P, korva_fis.CLASSIFICACAO_FISCAL CF
 WHERE NS.Codigo_Produto = P.Codigo_Produto(+)
   AND P.Id_Classificacao_Fiscal = CF.Id_Classificacao_Fiscal(+)
   AND NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
   AND NS.TIPO = 'P'
 ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO)";
}

std::string NotasAvulsasDaEmpresaSql(const std::string& comment, const std::string& extraColumns) {
  std::string sql = NotasAvulsasComCodigoSql(comment, ", E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.SIF" + extraColumns);
  const auto replace = [&sql](const std::string& from, const std::string& to) {
    const size_t at = sql.find(from);
    if (at == std::string::npos) throw std::logic_error("manual notes' statement lacks: " + from);
    sql.replace(at, from.size(), to);
  };
  replace("korva_fin.CIDADE C\n", "korva_fin.CIDADE C, korva_fis.EMPRESA E\n");
  replace("AND NOTA_SAIDA.ORIGEM = 'M'", "AND NOTA_SAIDA.ORIGEM = 'M'\n   AND NOTA_SAIDA.CODIGO_EMPRESA = E.CODIGO_EMPRESA");
  return sql;
}

std::vector<std::string> ObservacoesGrupoIcms(const std::string& sql, const data::DataSet& note) {
  data::Query query;
  query.SQL.SetText(sql);
  query.ParamByName("sequencial_nota").SetValue(note.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
  query.Open();
  std::vector<std::string> texts;
  for (; !query.Eof(); query.Next()) texts.push_back(JuntaLinhas(query.FieldByName("OBSERVACAO").AsString()));
  return texts;
}

std::vector<std::string> ObservacoesCorpoDaNota(const data::DataSet& note) {
  return {JuntaLinhas(note.FieldByName("OBSERVACOES_CORPO").AsString())};
}

std::vector<std::string> ObservacoesGrupoIcmsDaNota(const data::DataSet& note) {
  return ObservacoesGrupoIcms(ObservacoesGrupoIcmsSql(""), note);
}

std::string CnpjTransportadora(const NoteContext& context) {
  std::string cnpj = context.note.FieldByName("CGC_TRANSPORTADORA").AsString();
  if (cnpj.empty() || cnpj == ".") return cnpj;
  return FormataCNPJ(cnpj);
}

bool FreteCif(const data::DataSet& note) {
  return note.FieldByName("TIPO_FRETE").AsString() == "1" && note.FieldByName("FRETE").AsFloat() > 0;
}

std::string FraseCif(const data::DataSet& note) {
  return "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ " +
         FormatFloat("#,###,##0.00", note.FieldByName("FRETE").AsFloat());
}

std::string NumeroImpressoTexto(const NoteContext& context) { return context.number.text; }

std::string DocumentoOuEstrangeiro(const NoteContext& context) {
  if (context.note.FieldByName("TIPO_PESSOA").AsString() == "E") return "00.000.000/0000-00";
  return DocumentoCliente(context);
}

std::string InscricaoOuIsento(const NoteContext& context) {
  if (context.note.FieldByName("TIPO_PESSOA").AsString() == "E") return "ISENTO";
  return context.note.FieldByName("INSCRICAO_ESTADUAL_CLIENTE").AsString();
}

std::string NaturezaComPonto(const NoteContext& context) {
  const std::string code = Trim(context.note.FieldByName("CODIGO_NATUREZA_OPERACAO").AsString());
  return Copy(code, 1, 1) + "." + Copy(code, 2, 15);
}

std::string ClienteDoCanhoto(const NoteContext& context) {
  return Copy("Cliente: " + context.note.FieldByName("NOME_CLIENTE").AsString(), 1, 60);
}

std::string ValorTotalDoCanhoto(const NoteContext& context) {
  return "Valor Total: " + FormatFloat("###,###,##0.00", context.note.FieldByName("VALOR_TOTAL").AsFloat());
}

std::string NaturezaCodigoDescricao(const NoteContext& context) {
  return context.note.FieldByName("CODIGO_NATUREZA_OPERACAO").AsString() + "-" +
         context.note.FieldByName("DESCRICAO_NATUREZA_OPERACAO").AsString();
}

std::string DocumentoCliente(const NoteContext& context) {
  const std::string cgc = context.note.FieldByName("CGC_CLIENTE").AsString();
  if (context.note.FieldByName("TIPO_PESSOA").AsString() == "J")
    return Copy(cgc, 1, 2) + "." + Copy(cgc, 3, 3) + "." + Copy(cgc, 6, 3) + "/" + Copy(cgc, 9, 4) + "-" +
           Copy(cgc, 13, 2);
  return Copy(cgc, 1, 3) + "." + Copy(cgc, 4, 3) + "." + Copy(cgc, 7, 3) + "-" + Copy(cgc, 10, 2);
}

std::string InscricaoEstadualFormatada(const NoteContext& context) {
  data::Query query;
  query.SQL.Add("Select korva.formata_rg_inscricao(:inscricao, :tipo_pessoa, :uf ) INSCRICAO_ESTADUAL_CLIENTE From DUAL");
  query.ParamByName("inscricao").SetValue(context.note.FieldByName("INSCRICAO_ESTADUAL_CLIENTE").AsVariant());
  query.ParamByName("tipo_pessoa").SetValue(context.note.FieldByName("TIPO_PESSOA").AsVariant());
  query.ParamByName("uf").SetValue(context.note.FieldByName("UF_CLIENTE").AsVariant());
  query.Open();
  return query.FieldByName("INSCRICAO_ESTADUAL_CLIENTE").AsString();
}

std::string UltimosSeis(double numero) {
  const std::string text = FormatFloat("0", numero);
  return Length(text) > 6 ? Copy(text, Length(text) - 5, 6) : text;
}

std::string NaturezaCodigoDescricao25(const NoteContext& context) {
  return Copy(NaturezaCodigoDescricao(context), 1, 25);
}

std::string HoraEstacao(const NoteContext&) { return TimeToStr(Now()); }

std::string HoraServidor(const NoteContext&) { return TimeToStr(DataServidor()); }

namespace {

// The note marked printed, with its number, and its receivables numbered as the note: the part of
// "<note>-<instalment>" before the '-' becomes the printed number, the instalment stays (a note
// printed under its own number keeps its receivables' numbers as stored). A number without the
// '-' is not the note's and is left as it is.
void ExecutaMarcacao(const std::string& setNota, const data::DataSet& note, double numero, bool commit = true,
                     const std::string* uf = nullptr, bool sequencia = true, const std::string& comment = "") {
  data::Query block;
  const std::string tabela = comment.empty() ? "korva_mat.NOTA_SAIDA" : comment + " KORVA_MAT.NOTA_SAIDA";
  block.SQL.SetText("BEGIN\n  UPDATE " + tabela + R"(
     SET SITUACAO = 'I')" + setNota + R"(
   WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida;
  FOR R IN (SELECT SEQUENCIAL_TITULO_RECEBER FROM korva_fin.RELACIONAMENTO_TITULO_RECEBER
             WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida) LOOP
    UPDATE korva_fin.TITULO_RECEBER T
       SET T.NUMERO_TITULO = TO_CHAR(:nota) || SUBSTR(T.NUMERO_TITULO, korva.POS(T.NUMERO_TITULO, '-'), LENGTH(T.NUMERO_TITULO))
     WHERE T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
       AND korva.POS(T.NUMERO_TITULO, '-') > 0;
  END LOOP;)" + std::string(sequencia ? R"(
  UPDATE korva_mat.NOTA_SAIDA_SEQUENCIA
     SET SEQUENCIA_NOTA = :nota
   WHERE CODIGO_EMPRESA = :empresa;)" : "") + std::string(commit ? "\n  COMMIT;" : "") + R"(
END;)");
  block.ParamByName("nota").SetAsLargeInt(static_cast<int64_t>(numero));
  if (sequencia) block.ParamByName("empresa").SetValue(note.FieldByName("CODIGO_EMPRESA").AsVariant());
  block.ParamByName("sequencial_nota_saida").SetValue(note.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
  if (uf != nullptr) block.ParamByName("UF").SetAsString(*uf);
  block.ExecSQL();
}

}  // namespace

void MarcaNotaAvulsaImpressa(const data::DataSet& note, double numero) {
  ExecutaMarcacao(", NOTA_SAIDA = :nota", note, numero);
}

void MarcaNotaAvulsaImpressaComentada(const data::DataSet& note, double numero, const std::string& comment) {
  ExecutaMarcacao(", NOTA_SAIDA = :nota", note, numero, true, nullptr, true, comment);
}

void MarcaNotaAvulsaNaTransacao(const data::DataSet& note, double numero, const std::string& uf) {
  ExecutaMarcacao(", UF = :UF, NOTA_SAIDA = :nota", note, numero, false, &uf);
}

void MarcaNotaAvulsaImpressaSemSequencia(const data::DataSet& note, double numero) {
  ExecutaMarcacao(", NOTA_SAIDA = :nota", note, numero, true, nullptr, false);
}

void MarcaSituacaoImpressa(const data::DataSet& note, const std::string& comment) {
  data::Query block;
  block.SQL.SetText(" BEGIN  \n UPDATE " + (comment.empty() ? std::string() : comment + " ") +
                    "KORVA_MAT.NOTA_SAIDA  \n        SET SITUACAO = 'I' \n"
                    "  WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida; \n COMMIT;       \n END;          ");
  block.ParamByName("sequencial_nota_saida").SetValue(note.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
  block.ExecSQL();
}

void MarcaNotaAvulsaImpressaSemNumero(const data::DataSet& note, double numero) { ExecutaMarcacao("", note, numero); }

}  // namespace korva::layouts
