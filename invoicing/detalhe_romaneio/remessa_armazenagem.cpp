/*
 * Reads a warehouse's fixed-width return file and passes it through the server's checks. The
 * layout comes from the database first; the import then stores the file, checks and stages it line
 * by line, checks totals computed from the staged rows, and applies the file if nothing mandatory
 * was recorded. The order matters, because the totals exist only once the lines are staged. One
 * transaction spans these steps, while the undoing commits by itself.
 */
#include "invoicing/detalhe_romaneio/remessa_armazenagem.h"

#include <algorithm>

#include "invoicing/detalhe_romaneio/consultas.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/data/transaction.h"

namespace korva::invoicing {

namespace {

// Q_LayoutRetornoArmazenagem: the fields of the load list's warehouse's return-file layout.
constexpr const char* kSqlLayoutRetornoArmazenagem = R"(
SELECT c.nome, c.posicao_inicial, c.tamanho
  FROM korva_ven.romaneio r,
       korva_ven.armazem_exportacao a,
       korva_ven.layout_imp_registro lr,
       korva_ven.layout_imp_campo c
 WHERE r.sequencial_romaneio = :sequencial_romaneio
   AND a.id_armazem_exportacao = r.id_armazem_exportacao
   AND lr.id_layout_imp = a.id_layout_integracao_ret_fat
   AND c.id_layout_imp_registro = lr.id_layout_imp_registro
 ORDER BY c.posicao_inicial)";

constexpr const char* kSqlGravaArquivo =
    "UPDATE korva_ven.romaneio SET arquivo_importado = :arquivo WHERE sequencial_romaneio = :sequencial_romaneio";
constexpr const char* kSqlArquivoImportado =
    "SELECT COUNT(*) FROM korva_ven.romaneio WHERE sequencial_romaneio = :sequencial_romaneio "
    "AND arquivo_importado IS NOT NULL";

// One procedure serves two kinds of check. ImportaRemessaArmazenagem calls it with p_valida_totais
// 0 and a line's values, then with 1 and the totals; the group that does not apply is filled with
// neutral values.
constexpr const char* kSqlValidaArquivoRemessa = R"(
BEGIN
  korva_ven.pkg_romaneio.valida_arquivo_remessa(:p_sequencial_romaneio, :p_sequencial_pedido,
                                                :p_quantidade_caracteres, :p_codigo_produto, :p_quantidade,
                                                :p_peso, :p_codigo_barras, :p_linha, :p_quantidade_expedido,
                                                :p_quantidade_peso, :p_quantidade_nota, :p_peso_nota,
                                                :p_valida_totais, :p_valida_total_geral);
END;)";

constexpr const char* kSqlInsereTempRemessa = R"(
INSERT INTO korva_ven.temp_remessa_armazenagem
  (codigo_produto, quantidade, unidade, peso, codigo_barras, carga, sequencial_pedido, linha_entrega)
VALUES
  (:codigo_produto, :quantidade, :unidade, :peso, :codigo_barras, :carga, :sequencial_pedido, :linha_entrega))";

// Q_TempRemessaArmazem: the staged lines per product and order, with the product's totals over
// every order and the last row marked.
constexpr const char* kSqlTempRemessaArmazem = R"(
SELECT x.codigo_produto,
       x.sequencial_pedido,
       x.quantidade,
       x.peso,
       SUM(x.quantidade) OVER (PARTITION BY x.codigo_produto) quantidade_total,
       SUM(x.peso) OVER (PARTITION BY x.codigo_produto) peso_total,
       CASE WHEN ROW_NUMBER() OVER (ORDER BY x.codigo_produto, x.sequencial_pedido) = COUNT(*) OVER ()
            THEN 1 ELSE 0 END ultimo_registro
  FROM (SELECT t.codigo_produto, t.sequencial_pedido, SUM(t.quantidade) quantidade, SUM(t.peso) peso
          FROM korva_ven.temp_remessa_armazenagem t
         GROUP BY t.codigo_produto, t.sequencial_pedido) x
 ORDER BY x.codigo_produto, x.sequencial_pedido)";

// This block has no COMMIT, unlike the undoing below, so that applying the file stays part of the
// import's transaction.
constexpr const char* kSqlImportacaoRemessa =
    "BEGIN korva_ven.pkg_romaneio.importacao_remessa(:p_sequencial_romaneio); END;";
constexpr const char* kSqlDesfazerImportacaoRemessa =
    "BEGIN korva_ven.pkg_romaneio.desfazer_importacao_remessa(:p_sequencial_romaneio); COMMIT; END;";

// Gives the number of inconsistencies and how many of them have type 'O', the mandatory ones:
// three rows with one 'O' give 3 and 1. NVL is needed because SUM over no rows is Null.
constexpr const char* kSqlInconsistencias =
    "SELECT COUNT(*), NVL(SUM(DECODE(tipo, 'O', 1, 0)), 0) FROM korva_ven.romaneio_divergencia "
    "WHERE sequencial_romaneio = :sequencial_romaneio";

const FormatSettings& PontoDecimal() {
  static const FormatSettings settings = [] {
    FormatSettings s;
    s.DecimalSeparator = '.';
    s.ThousandSeparator = ',';
    return s;
  }();
  return settings;
}

Variant TextoOuNulo(const std::optional<std::string>& texto) {
  return texto && !texto->empty() ? Variant(*texto) : Variant::Null();
}

// An absent field, a blank one and an unreadable number give 0 instead of an error. Fields that
// must be numeric are read with StrToFloat directly.
double NumeroOuZero(const std::optional<std::string>& texto) {
  if (!texto) return 0;
  try {
    return StrToFloat(*texto, PontoDecimal());
  } catch (const EConvertError&) {
    return 0;
  }
}

// The file's lines, without their line breaks; a file that is not UTF-8 is read as Windows text.
std::vector<std::string> Linhas(const std::string& arquivo) {
  const std::string texto = IsValidUtf8(arquivo) ? arquivo : Cp1252ToUtf8(arquivo);
  std::vector<std::string> linhas;
  size_t inicio = 0;
  // A final line break adds no extra line, but a blank line in between is kept, so line numbers
  // match the file: "A\r\n\r\nB\n" gives "A", "" and "B". An empty file gives no lines.
  while (inicio < texto.size()) {
    size_t fim = texto.find('\n', inicio);
    if (fim == std::string::npos) fim = texto.size();
    std::string linha = texto.substr(inicio, fim - inicio);
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    linhas.push_back(std::move(linha));
    inicio = fim + 1;
  }
  return linhas;
}

void ValidaArquivoRemessa(const Variant& romaneio, const Parametros& valores) {
  Parametros parametros = {{"P_SEQUENCIAL_ROMANEIO", romaneio}};
  parametros.insert(parametros.end(), valores.begin(), valores.end());
  ExecutaComando(kSqlValidaArquivoRemessa, parametros);
}

}  // namespace

LayoutRetornoArmazenagem::LayoutRetornoArmazenagem(std::vector<CampoLayoutRetorno> campos)
    : campos_(std::move(campos)) {
  // Sums over campos_ because the parameter has been moved from. Gaps between fields are not
  // counted: lengths 6 at position 1 and 4 at position 11 give 10, although the last field ends at
  // 14.
  for (const CampoLayoutRetorno& campo : campos_) tamanhoLinha_ += campo.tamanho;
}

std::optional<LayoutRetornoArmazenagem> LayoutRetornoArmazenagem::DoRomaneio(const Variant& romaneio) {
  data::Query layout;
  layout.Name = "Q_LayoutRetornoArmazenagem";
  AbreConsulta(layout, kSqlLayoutRetornoArmazenagem, {{"SEQUENCIAL_ROMANEIO", romaneio}});
  if (layout.IsEmpty()) return std::nullopt;
  std::vector<CampoLayoutRetorno> campos;
  for (; !layout.Eof(); layout.Next())
    campos.push_back({Trim(layout.FieldByName("NOME").AsString()), layout.FieldByName("POSICAO_INICIAL").AsInteger(),
                      layout.FieldByName("TAMANHO").AsInteger()});
  return LayoutRetornoArmazenagem(std::move(campos));
}

std::optional<std::string> LayoutRetornoArmazenagem::Valor(std::string_view linha, std::string_view nome) const {
  const auto campo = std::find_if(campos_.begin(), campos_.end(),
                                  [&](const CampoLayoutRetorno& c) { return SameText(c.nome, nome); });
  // No value means the layout lacks the field, while an empty text means the line is blank there
  // or too short; LeLinhaRemessa depends on the difference. Position 7 with length 5 on "000123
  // 12.5 KG" cuts " 12.5" and returns "12.5".
  if (campo == campos_.end()) return std::nullopt;
  return Trim(Copy(linha, campo->posicaoInicial, campo->tamanho));
}

LinhaRemessaArmazenagem LeLinhaRemessa(const LayoutRetornoArmazenagem& layout, std::string_view linha) {
  LinhaRemessaArmazenagem lida;
  // The order is read strictly: when the layout has the field, a blank or non-numeric text raises,
  // which ends the whole import. The number goes to the checks and the text to the staging row.
  if (const auto pedido = layout.Valor(linha, "SEQUENCIAL_PEDIDO")) {
    lida.sequencialPedido = StrToFloat(*pedido, PontoDecimal());
    lida.pedidoTexto = TextoOuNulo(pedido);
  }
  // Going through a number drops leading zeros, so that differently padded codes of one product
  // fall into the same group when the totals are summed.
  if (const auto produto = layout.Valor(linha, "CODIGO_PRODUTO"))
    lida.codigoProduto = FloatToStr(StrToFloat(*produto, PontoDecimal()), PontoDecimal());
  if (const auto quantidade = layout.Valor(linha, "QUANTIDADE")) lida.quantidade = NumeroOuZero(quantidade);
  lida.peso = NumeroOuZero(layout.Valor(linha, "PESO"));
  lida.codigoBarras = TextoOuNulo(layout.Valor(linha, "CODIGO_BARRA"));
  lida.unidade = TextoOuNulo(layout.Valor(linha, "UNIDADE"));
  lida.carga = TextoOuNulo(layout.Valor(linha, "CARGA"));
  lida.linhaEntrega = TextoOuNulo(layout.Valor(linha, "LINHA_ENTREGA"));
  return lida;
}

ResultadoImportacaoRemessa ImportaRemessaArmazenagem(const Variant& romaneio, const LayoutRetornoArmazenagem& layout,
                                                     const std::string& arquivo) {
  data::Query sessao;
  // The query is not opened; it just supplies the database. The transaction starts before the file
  // is stored, so a later error takes the stored file back as well.
  data::Transaction transacao(sessao.GetDatabase());
  ExecutaComando(kSqlGravaArquivo,
                 {{"ARQUIVO", Variant(Bytes(arquivo.begin(), arquivo.end()))}, {"SEQUENCIAL_ROMANEIO", romaneio}});

  int numero = 0;
  // A line is staged only after the server's check has returned without an error. Numbering starts
  // at 1 and counts blank lines too.
  for (const std::string& texto : Linhas(arquivo)) {
    const LinhaRemessaArmazenagem linha = LeLinhaRemessa(layout, texto);
    ValidaArquivoRemessa(romaneio, {{"P_SEQUENCIAL_PEDIDO", linha.sequencialPedido},
                                    {"P_QUANTIDADE_CARACTERES", Variant(Length(texto))},
                                    {"P_CODIGO_PRODUTO", linha.codigoProduto},
                                    {"P_QUANTIDADE", Variant(linha.quantidade)},
                                    {"P_PESO", Variant(linha.peso)},
                                    {"P_CODIGO_BARRAS", linha.codigoBarras},
                                    {"P_LINHA", Variant(std::to_string(++numero))},
                                    {"P_QUANTIDADE_EXPEDIDO", Variant(0)},
                                    {"P_QUANTIDADE_PESO", Variant(0)},
                                    {"P_QUANTIDADE_NOTA", Variant(0)},
                                    {"P_PESO_NOTA", Variant(0)},
                                    {"P_VALIDA_TOTAIS", Variant(0)},
                                    {"P_VALIDA_TOTAL_GERAL", Variant(0)}});
    ExecutaComando(kSqlInsereTempRemessa, {{"CODIGO_PRODUTO", linha.codigoProduto},
                                           {"QUANTIDADE", Variant(linha.quantidade)},
                                           {"UNIDADE", linha.unidade},
                                           {"PESO", Variant(linha.peso)},
                                           {"CODIGO_BARRAS", linha.codigoBarras},
                                           {"CARGA", linha.carga},
                                           {"SEQUENCIAL_PEDIDO", linha.pedidoTexto},
                                           {"LINHA_ENTREGA", linha.linhaEntrega}});
  }

  data::Query totais;
  totais.Name = "Q_TempRemessaArmazem";
  // Product 123 with 10 units in order 1 and 5 in order 2 gives two rows, with quantities 10 and 5
  // and a product total of 15 on both. If it is the last product, the second row carries
  // ULTIMO_REGISTRO 1, which asks for the general total once, at the end.
  AbreConsulta(totais, kSqlTempRemessaArmazem);
  for (; !totais.Eof(); totais.Next()) {
    // The product was staged as text and goes back to the check as a number; Null is passed on as
    // it is, because StrToFloat would raise on its empty text.
    const Variant produto = totais.FieldByName("CODIGO_PRODUTO").AsVariant();
    ValidaArquivoRemessa(
        romaneio,
        {{"P_SEQUENCIAL_PEDIDO", totais.FieldByName("SEQUENCIAL_PEDIDO").AsVariant()},
         {"P_QUANTIDADE_CARACTERES", Variant(0)},
         {"P_CODIGO_PRODUTO", produto.IsNull() ? produto : Variant(StrToFloat(produto.AsString(), PontoDecimal()))},
         {"P_QUANTIDADE", Variant(0)},
         {"P_PESO", Variant(0)},
         {"P_CODIGO_BARRAS", Variant(std::string(" "))},
         {"P_LINHA", Variant(std::string("0"))},
         {"P_QUANTIDADE_EXPEDIDO", totais.FieldByName("QUANTIDADE").AsVariant()},
         {"P_QUANTIDADE_PESO", totais.FieldByName("PESO").AsVariant()},
         {"P_QUANTIDADE_NOTA", totais.FieldByName("QUANTIDADE_TOTAL").AsVariant()},
         {"P_PESO_NOTA", totais.FieldByName("PESO_TOTAL").AsVariant()},
         {"P_VALIDA_TOTAIS", Variant(1)},
         {"P_VALIDA_TOTAL_GERAL", totais.FieldByName("ULTIMO_REGISTRO").AsVariant()}});
  }

  ResultadoImportacaoRemessa resultado;
  // The column is read again after the checks instead of being assumed set. If it is Null, the
  // inconsistencies are not counted, the file is not applied and the result's flags stay false.
  resultado.arquivoImportado =
      ValorConsulta(kSqlArquivoImportado, {{"SEQUENCIAL_ROMANEIO", romaneio}}).AsInteger() > 0;
  if (resultado.arquivoImportado) {
    data::Query contagem;
    AbreConsulta(contagem, kSqlInconsistencias, {{"SEQUENCIAL_ROMANEIO", romaneio}});
    resultado.inconsistencias = contagem.Fields(0).AsInteger() > 0;
    resultado.obrigatorias = contagem.Fields(1).AsInteger() > 0;
    // Inconsistencies without a mandatory one do not hold the file back: counts of 3 and 0 set
    // inconsistencias and still apply it.
    if (!resultado.obrigatorias) ExecutaComando(kSqlImportacaoRemessa, {{"P_SEQUENCIAL_ROMANEIO", romaneio}});
  }
  // Reached with mandatory inconsistencies too, so the stored file and the recorded
  // inconsistencies remain although the file was not applied.
  transacao.Commit();
  return resultado;
}

// Needs no Transaction here because the block ends with its own COMMIT. Called inside an open
// transaction of the same session, it would commit that work as well.
void DesfazImportacaoRemessaArmazenagem(const Variant& romaneio) {
  ExecutaComando(kSqlDesfazerImportacaoRemessa, {{"P_SEQUENCIAL_ROMANEIO", romaneio}});
}

}  // namespace korva::invoicing
