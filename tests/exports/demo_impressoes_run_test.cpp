// Every print layout of both libraries prints a whole document from the demo database, called as a
// host calls it with korva-host run, and what it printed is read back against the database: the
// forms branch's (company 10) notes, duplicatas and receivables invoiced this morning, the manual
// invoice a clerk types and sends on the demo company (the journeys' own scripts), the returns
// branch's return (company 9), the agro branch's invoiced orders (company 6) and, played on the
// invoicing screen as a clerk reaches them, the boleto branch's boletos (company 11). Then the same
// layouts once more with a customer of a 60-character name and street and products of
// 120-character descriptions: no field prints over another.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/edoc/document_service.h"
#include "support/host_database.h"
#include "support/host_scripts.h"
#include "support/printed_forms.h"
#include "support/process.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

// Which of the demo's documents a layout prints, and how the host lists it.
enum class Documento {
  NotaFormularios,     // the forms branch's note 9501: Mercado Bom Preço's picanha and alcatra
  TituloFormularios,   // that note's receivable 9501, listed as a receivable (IN-list 2)
  NotaAvulsa,          // the demo company's manual invoice, typed and sent
  ServicoAvulso,       // the same listed as a manual service note (IN-list 3)
  Devolucao,           // the returns branch's inbound return 9201
  PedidosAgro,         // the agro branch's invoiced orders 6001 and 6002
  Boleto,              // the boleto branch's load list invoiced, its boleto from its invoiced notes' "Boleto"
};

struct Impressao {
  const char* biblioteca;  // "faturel" or "notarel"
  const char* exportacao;
  Documento documento;
  int dialogos;                     // print and setup dialogs the layout asks
  std::vector<std::string> valores;  // statements of one value each that the form must show
  // Statements of one value and the value the database holds once the form printed.
  std::vector<std::pair<std::string, std::string>> gravados = {};
  const char* configuracao = nullptr;  // the installation's choice the layout relies on
  std::string respostas = "";          // dialogs the layout asks besides the print dialogs
  int romaneio = 0;                    // Boleto: the load list whose note's boleto prints
  int linhas = 0, colunas = 0;         // the page every printed page has, where the form has one
};

const std::string kCliente = "SELECT razao_social FROM korva_fin.cliente WHERE codigo_cliente = 11";
// The products' first 20 characters, which every form holds (the narrowest cut them there).
const std::string kPicanha = "SELECT SUBSTR(descricao, 1, 20) FROM korva_ven.produto WHERE sequencial_produto = 1";
const std::string kAlcatra = "SELECT SUBSTR(descricao, 1, 20) FROM korva_ven.produto WHERE sequencial_produto = 2";
std::string Dinheiro(const std::string& coluna, const std::string& resto) {
  return "SELECT TO_CHAR(" + coluna + ", 'FM999G999G990D00') " + resto;
}

const std::vector<std::string> kNotaFormularios = {
    kCliente, kPicanha,
    Dinheiro("total_item", "FROM korva_ven.item_saida_produto WHERE sequencial_nota_saida = 9501 AND sequencial_produto = 1"),
    Dinheiro("valor_total", "FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 9501")};
// A note's one number, the note's and its NF-e's (the statement gives it only while they agree),
// as most forms print it (`formato` "FM000000") or as a few print it (its digits, "").
std::string NumeroNota(const std::string& chave, const std::string& formato) {
  return "SELECT TO_CHAR(n.nota_saida" + (formato.empty() ? "" : ", '" + formato + "'") +
         ") FROM korva_mat.nota_saida n, korva_nfe.nota_fiscal f WHERE f.id_nota_fiscal = n.id_nota_fiscal "
         "AND f.numero_documento = n.nota_saida AND n.sequencial_nota_saida = " + chave;
}
const std::string kNumeroNota = NumeroNota("9501", "FM000000");
const std::string kNumeroNotaDigitos = NumeroNota("9501", "");
// The picanha's weight, the sum of its three weighed boxes.
const std::string kPesoCaixas =
    "SELECT TO_CHAR(SUM(l.peso), 'FM999G990D000') FROM korva_ven.item_saida_produto_lote l, "
    "korva_ven.item_saida_produto i WHERE i.id_item_saida_produto = l.id_item_saida_produto "
    "AND i.sequencial_nota_saida = 9501 AND i.sequencial_produto = 1";
const std::string kValorTitulo = Dinheiro("valor", "FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 9501");
// The receivable's number: the note's number and its instalment.
const std::string kNumeroTitulo =
    "SELECT t.numero_titulo FROM korva_fin.titulo_receber t, korva_mat.nota_saida n "
    "WHERE n.sequencial_nota_saida = t.sequencial_nota_saida AND t.numero_titulo = n.nota_saida || '-1' "
    "AND t.sequencial_titulo_receber = 9501";
// The billing street of the payer, else its street: the demo's customer has none of its own.
const std::string kEnderecoCobranca =
    "SELECT NVL2(endereco_cobranca, endereco_cobranca || ' ' || numero_cobranca, endereco || ' ' || numero) "
    "FROM korva_fin.cliente WHERE codigo_cliente = 11";
const std::string kExtenso = "SELECT korva.extenso(valor) FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 9501";
// The composed pages cut the words after 43 characters.
const std::string kExtensoInicio =
    "SELECT SUBSTR(korva.extenso(valor), 1, 40) FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 9501";
const std::pair<std::string, std::string> kDuplicataImpressa = {
    "SELECT situacao_duplicata FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 9501", "I"};
// The manual invoice's.
const std::string kNumeroAvulsa = NumeroNota(":avulsa", "FM000000");
const std::string kNumeroAvulsaDigitos = NumeroNota(":avulsa", "");
const std::vector<std::string> kNotaAvulsa = {
    kCliente, kPicanha,
    Dinheiro("valor_total", "FROM korva_mat.item_nota_servico WHERE sequencial_nota_saida = :avulsa AND codigo_produto = '1001'"),
    Dinheiro("valor_total", "FROM korva_mat.nota_saida WHERE sequencial_nota_saida = :avulsa")};
const std::vector<std::string> kDevolucao = {
    kCliente, kPicanha, Dinheiro("valor_total", "FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 9201")};
// The return's number, under the forms' mask or in digits.
const std::string kNumeroDevolucao =
    "SELECT TO_CHAR(nota_entrada, 'FM000000') FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 9201";
const std::string kNumeroDevolucaoDigitos =
    "SELECT TO_CHAR(nota_entrada) FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 9201";
const std::vector<std::string> kCertificadoAvulso = {kCliente, kPicanha, kAlcatra};
const std::vector<std::string> kCertificadoPedidos = {
    kPicanha, kAlcatra, "SELECT placa_veiculo FROM korva_ven.romaneio WHERE sequencial_romaneio = 60"};
// One document for both orders, whose notes go to two customers: its consignee is "DIVERSOS".
const std::string kConsignatarioPedidos =
    "SELECT DECODE(COUNT(DISTINCT c.razao_social), 1, MIN(c.razao_social), 'DIVERSOS') "
    "FROM korva_mat.nota_saida n, korva_fin.cliente c "
    "WHERE c.codigo_cliente = n.codigo_cliente AND n.sequencial_pedido IN (6001, 6002)";
// The customer of one order's note, and its destination.
std::string ClientePedido(const std::string& coluna, int pedido) {
  return "SELECT " + coluna + " FROM korva_mat.nota_saida n, korva_fin.cliente c "
         "WHERE c.codigo_cliente = n.codigo_cliente AND n.sequencial_pedido = " + std::to_string(pedido);
}

// The boleto of a boleto-branch load list: its payer, amount and due date, and the payer's CNPJ
// or CPF punctuated where the bank's form prints it; once printed it is marked printed under the number
// the clerk typed (1).
std::vector<std::string> ValoresBoleto(int romaneio, bool cnpjPagador) {
  const std::string titulo = "FROM korva_fin.titulo_receber t WHERE t.sequencial_romaneio = " + std::to_string(romaneio);
  const std::string pagador = " FROM korva_fin.cliente c, korva_fin.titulo_receber t WHERE c.codigo_cliente = "
                              "t.codigo_cliente AND t.sequencial_romaneio = " + std::to_string(romaneio);
  std::vector<std::string> valores = {"SELECT c.razao_social" + pagador, Dinheiro("t.valor", titulo),
                                      "SELECT TO_CHAR(t.data_vencimento, 'DD/MM/YYYY') " + titulo,
                                      "SELECT t.numero_titulo " + titulo};
  if (cnpjPagador)
    valores.push_back("SELECT DECODE(LENGTH(c.cgc), 14, SUBSTR(c.cgc, 1, 2) || '.' || SUBSTR(c.cgc, 3, 3) || '.' || "
                      "SUBSTR(c.cgc, 6, 3) || '/' || SUBSTR(c.cgc, 9, 4) || '-' || SUBSTR(c.cgc, 13, 2), "
                      "SUBSTR(c.cgc, 1, 3) || '.' || SUBSTR(c.cgc, 4, 3) || '.' || SUBSTR(c.cgc, 7, 3) || '-' || "
                      "SUBSTR(c.cgc, 10, 2))" + pagador);
  return valores;
}
std::pair<std::string, std::string> BoletoImpresso(int romaneio) {
  return {"SELECT situacao || '/' || numero_titulo_banco FROM korva_fin.titulo_receber WHERE sequencial_romaneio = " +
              std::to_string(romaneio),
          "I/1"};
}
Impressao ImpressaoBoleto(const char* exportacao, int romaneio, int linhas, bool cnpjPagador = true) {
  return {"faturel", exportacao, Documento::Boleto, 1, ValoresBoleto(romaneio, cnpjPagador), {BoletoImpresso(romaneio)},
          nullptr, "", romaneio, linhas, 82};
}

std::vector<std::string> Com(std::vector<std::string> valores, const std::vector<std::string>& mais) {
  valores.insert(valores.end(), mais.begin(), mais.end());
  return valores;
}

const std::vector<std::string> kDevolucaoNumerada = Com(kDevolucao, {kNumeroDevolucao});
const std::vector<std::string> kDevolucaoNumeradaDigitos = Com(kDevolucao, {kNumeroDevolucaoDigitos});
const std::vector<std::string> kAvulsaNumerada = Com(kNotaAvulsa, {kNumeroAvulsa});
const std::vector<std::string> kAvulsaNumeradaDigitos = Com(kNotaAvulsa, {kNumeroAvulsaDigitos});
const std::vector<std::string> kNotaNumerada = Com(kNotaFormularios, {kNumeroNota});
const std::vector<std::string> kNotaNumeradaDigitos = Com(kNotaFormularios, {kNumeroNotaDigitos});

// The numbers a form prints as a field of their own: found only where no digit, letter or
// separator of a longer number stands beside them ("1" is not read in "11" nor "1-1" in "11-1").
bool CampoImpresso(const std::string& texto, const std::string& valor) {
  const auto parteDoNumero = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '/'; };
  for (size_t at = texto.find(valor); at != std::string::npos; at = texto.find(valor, at + 1)) {
    const bool antes = at > 0 && parteDoNumero(texto[at - 1]);
    const bool depois = at + valor.size() < texto.size() && parteDoNumero(texto[at + valor.size()]);
    if (!antes && !depois) return true;
  }
  return false;
}
// The statements of a document's number or of a receivable's.
bool ECampo(const std::string& sql) {
  for (const std::string* numero : {&kNumeroNota, &kNumeroNotaDigitos, &kNumeroAvulsa, &kNumeroAvulsaDigitos,
                                    &kNumeroDevolucao, &kNumeroDevolucaoDigitos})
    if (sql == *numero) return true;
  return sql.starts_with("SELECT t.numero_titulo FROM");
}

// Statements of what a print must not show as a field: a number the document does not carry — the
// forms branch's note is numbered 1 with its NF-e, and its key and its order are 9501, under the
// forms' mask or as a receivable's number; the agro branch's notes, the boleto branch's and the
// manual invoice are printed under their numbers, never their keys (nor a receivable under its
// note's key or its order) — and, on the Calvoro guide of the agro branch's two orders, one note's
// consignee or destination for both.
std::vector<std::string> Alheios(const Impressao& impressao) {
  if (impressao.documento == Documento::NotaFormularios || impressao.documento == Documento::TituloFormularios)
    return {"SELECT TO_CHAR(sequencial_nota_saida, 'FM000000') FROM korva_mat.nota_saida "
            "WHERE sequencial_nota_saida = 9501",
            "SELECT sequencial_pedido || '-1' FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 9501"};
  const bool guiaCalvoro = std::string(impressao.exportacao) == "ex_impressao_guia_transito_Calvoro";
  if (impressao.documento == Documento::PedidosAgro && !guiaCalvoro)
    return {"SELECT TO_CHAR(sequencial_nota_saida) FROM korva_mat.nota_saida WHERE sequencial_pedido = 6001",
            "SELECT TO_CHAR(sequencial_nota_saida) FROM korva_mat.nota_saida WHERE sequencial_pedido = 6002"};
  if (impressao.documento == Documento::Boleto) {
    const std::string nota =
        "FROM korva_mat.nota_saida WHERE sequencial_romaneio = " + std::to_string(impressao.romaneio);
    return {"SELECT TO_CHAR(sequencial_nota_saida) " + nota, "SELECT sequencial_nota_saida || '-1' " + nota,
            "SELECT sequencial_pedido || '-1' " + nota};
  }
  if (impressao.documento == Documento::NotaAvulsa || impressao.documento == Documento::ServicoAvulso)
    return {"SELECT TO_CHAR(sequencial_nota_saida) FROM korva_mat.nota_saida WHERE sequencial_nota_saida = :avulsa"};
  if (impressao.documento == Documento::PedidosAgro && guiaCalvoro)
    return {ClientePedido("c.razao_social", 6001), ClientePedido("c.razao_social", 6002),
            ClientePedido("c.cidade || ' - ' || c.uf", 6001)};
  return {};
}

const char* const kGuiaHelvaro = "UPDATE korva.config_korva SET imprime_guia_transito = 'ex_impressao_guia_transito_Helvaro'";

const std::vector<Impressao>& Impressoes() {
  using D = Documento;
  static const std::vector<Impressao> impressoes = {
      // Outbound notes: the forms branch's note 9501, under its number (Olmatra's form prints none).
      {"faturel", "ex_impressao_nota_saida_Calvoro", D::NotaFormularios, 1, kNotaNumerada},
      {"faturel", "ex_impressao_nota_saida_CalvoroNorte", D::NotaFormularios, 1, kNotaNumerada},
      {"faturel", "ex_impressao_nota_saida_Hestavo", D::NotaFormularios, 1, kNotaNumerada},
      {"faturel", "ex_ImpressaoNotaSaidaZelvia", D::NotaFormularios, 1, kNotaNumerada},
      {"faturel", "ex_impressao_nota_saida_Pertuna", D::NotaFormularios, 1, kNotaNumerada},
      {"faturel", "ex_impressao_nota_saida_Nervalense", D::NotaFormularios, 1, kNotaNumerada},
      {"faturel", "ex_impressao_nota_saida_Jorvesta", D::NotaFormularios, 1, kNotaNumerada},
      {"faturel", "ex_impressao_nota_saida_Abrunel", D::NotaFormularios, 1, kNotaNumerada},
      {"faturel", "ex_impressao_nota_saida_Grelanocp", D::NotaFormularios, 1, kNotaNumerada},
      {"faturel", "ex_impressao_nota_saida_Ferunto", D::NotaFormularios, 1, kNotaNumerada},
      {"faturel", "ex_impressao_nota_saida_Ferunto_Gavolta", D::NotaFormularios, 1, kNotaNumerada},
      {"faturel", "ex_impressao_nota_saida_Ferunto_Fembara", D::NotaFormularios, 1, kNotaNumerada},
      {"faturel", "ex_impressao_nota_saida_Ferunto_continuo", D::NotaFormularios, 1, kNotaNumerada},
      {"faturel", "ex_impressao_nota_saida_Dravena", D::NotaFormularios, 1, kNotaNumerada},
      {"faturel", "ex_impressao_nota_saida_Ferunto_Eslorio", D::NotaFormularios, 1, kNotaNumerada},
      {"faturel", "ex_impressao_nota_saida_Cestrin", D::NotaFormularios, 1, kNotaNumeradaDigitos},
      {"faturel", "ex_impressao_nota_saida_Olmatra", D::NotaFormularios, 1, kNotaFormularios},
      {"faturel", "ex_impressao_nota_saida_Lumarte", D::NotaFormularios, 1, kNotaNumerada},
      {"faturel", "ex_impressao_nota_saida_Yarbento", D::NotaFormularios, 1, kNotaNumerada},
      {"faturel", "ex_impressao_nota_saida_Grelano", D::NotaFormularios, 0, kNotaNumerada},
      {"faturel", "ex_impressao_nota_saida_Morvaldi", D::NotaFormularios, 0, Com(kNotaNumeradaDigitos, {kPesoCaixas})},
      {"faturel", "ex_ImpressaoNotaSaidaMorvaldiNovo", D::NotaFormularios, 0, Com(kNotaNumeradaDigitos, {kPesoCaixas})},
      {"faturel", "ex_ImpressaoNotaSaidaVantorra", D::NotaFormularios, 1, kNotaNumerada},
      {"faturel", "ex_impressao_nota_saida_avulsa_servico_Tovarelos", D::ServicoAvulso, 1, kAvulsaNumeradaDigitos},
      // Duplicatas of the note's receivable.
      {"faturel", "ex_impressao_duplicata_Brivanti", D::NotaFormularios, 0,
       {kCliente, kValorTitulo, kExtenso, kNumeroTitulo, kNumeroNota}, {kDuplicataImpressa}},
      {"faturel", "ex_impressao_duplicata_Lumarte", D::NotaFormularios, 0,
       {kCliente, kValorTitulo, kExtenso, kNumeroTitulo, kNumeroNota}, {kDuplicataImpressa}},
      {"faturel", "ex_impressao_duplicata_Nervalense", D::NotaFormularios, 0,
       {kCliente, kValorTitulo, kExtenso, kNumeroTitulo, kNumeroNota}},
      {"faturel", "ex_impressao_duplicata_Olmatra", D::NotaFormularios, 1,
       {kCliente, kValorTitulo, kExtensoInicio, kNumeroTitulo, kEnderecoCobranca}},
      {"faturel", "ex_impressao_duplicata_Morvaldi", D::TituloFormularios, 1,
       {kCliente, kValorTitulo, kExtensoInicio, kNumeroTitulo}, {kDuplicataImpressa}, nullptr,
       "input Condições Especiais = 5,00%\n"},
      // Boletos on the banks' forms: each bank's load list of the boleto branch, on the page the
      // bank's form has (Lumarte's as the boleto dialog sets it).
      ImpressaoBoleto("ex_imprime_boletos_nota_saida_bradesco", 90, 24),
      ImpressaoBoleto("ex_imprime_boletos_nota_saida_banco_do_brasil", 91, 24, false),
      ImpressaoBoleto("ex_imprime_boletos_nota_saida_real", 92, 24),
      ImpressaoBoleto("ex_imprime_boletos_nota_saida_credinosp", 93, 32),
      ImpressaoBoleto("ex_impressao_boleto_Lumarte", 94, 24),
      // Manual invoices: the demo company's manual invoice.
      {"faturel", "ex_impressao_nota_avulsa_Calvoro", D::NotaAvulsa, 1, kAvulsaNumerada},
      {"faturel", "ex_impressao_nota_avulsa_CalvoroNorte", D::NotaAvulsa, 1, kAvulsaNumerada},
      {"faturel", "ex_ImpressaoNotaAvulsaVantorra", D::NotaAvulsa, 1, kAvulsaNumerada},
      {"faturel", "ex_impressao_nota_avulsa_Grelano", D::NotaAvulsa, 2, kAvulsaNumerada},
      {"faturel", "ex_impressao_nota_avulsa_Grelanocp", D::NotaAvulsa, 1, kAvulsaNumerada},
      {"faturel", "ex_impressao_nota_avulsa_Hestavo", D::NotaAvulsa, 1, kAvulsaNumerada},
      {"faturel", "ex_ImpressaoNotaAvulsaZelvia", D::NotaAvulsa, 1, kAvulsaNumerada},
      {"faturel", "ex_impressao_nota_avulsa_Pertuna", D::NotaAvulsa, 1, kAvulsaNumerada},
      {"faturel", "ex_impressao_nota_avulsa_Jorvesta", D::NotaAvulsa, 1, kAvulsaNumerada},
      {"faturel", "ex_impressao_nota_avulsa_Abrunel", D::NotaAvulsa, 2, kAvulsaNumerada},
      {"faturel", "ex_impressao_nota_avulsa_Cestrin", D::NotaAvulsa, 0, kAvulsaNumeradaDigitos},
      {"faturel", "ex_impressao_nota_avulsa_Xelmira", D::NotaAvulsa, 1, kAvulsaNumerada},
      {"faturel", "ex_impressao_nota_avulsa_Olmatra", D::NotaAvulsa, 1, kAvulsaNumeradaDigitos},
      {"faturel", "ex_impressao_nota_avulsa_Lumarte", D::NotaAvulsa, 1, kAvulsaNumerada},
      {"faturel", "ex_impressao_nota_avulsa_Brivanti", D::NotaAvulsa, 1, kAvulsaNumerada},
      {"faturel", "ex_impressao_nota_avulsa_Lormeda", D::NotaAvulsa, 1, kAvulsaNumerada},
      {"faturel", "ex_impressao_nota_avulsa_Wesmora", D::NotaAvulsa, 0, kAvulsaNumeradaDigitos},
      {"faturel", "ex_impressao_nota_avulsa_Morvaldi", D::NotaAvulsa, 0, kAvulsaNumeradaDigitos},
      {"faturel", "ex_ImpressaoNotaAvulsaMorvaldiNovo", D::NotaAvulsa, 0, kAvulsaNumeradaDigitos},
      {"faturel", "ex_ImpressaoNotaAvulsaTovarelosUlvessa", D::NotaAvulsa, 1, kAvulsaNumerada},
      {"faturel", "ex_impressao_nota_avulsa_Ferunto", D::NotaAvulsa, 1, kAvulsaNumerada},
      {"faturel", "ex_impressao_nota_avulsa_Ferunto_continuo", D::NotaAvulsa, 1, kAvulsaNumerada},
      {"faturel", "ex_impressao_nota_avulsa_Ferunto_Dravena", D::NotaAvulsa, 1, kAvulsaNumerada},
      {"faturel", "ex_impressao_nota_avulsa_Ferunto_Eslorio", D::NotaAvulsa, 1, kAvulsaNumerada},
      {"faturel", "ex_impressao_nota_avulsa_Ferunto_Gavolta", D::NotaAvulsa, 1, kAvulsaNumerada},
      {"faturel", "ex_impressao_nota_avulsa_Ferunto_Fembara", D::NotaAvulsa, 1, kAvulsaNumerada},
      {"faturel", "ex_impressao_nota_avulsa_Yarbento", D::NotaAvulsa, 2, kAvulsaNumerada},
      // Return invoices: the returns branch's return, under its number.
      {"faturel", "ex_impressao_nota_devolucao_Ferunto", D::Devolucao, 1, kDevolucaoNumerada},
      {"faturel", "ex_impressao_nota_devolucao_Ferunto_Gavolta", D::Devolucao, 1, kDevolucaoNumerada},
      {"faturel", "ex_impressao_nota_devolucao_Ferunto_Fembrai", D::Devolucao, 1, kDevolucaoNumerada},
      {"faturel", "ex_ImpressaoNotaDevolucaoVantorra", D::Devolucao, 1, kDevolucaoNumerada},
      {"faturel", "ex_impressao_nota_devolucao_Hestavo", D::Devolucao, 1, kDevolucaoNumerada},
      {"faturel", "ex_ImpressaoNotaDevolucaoZelvia", D::Devolucao, 1, kDevolucaoNumerada},
      {"faturel", "ex_impressao_nota_devolucao_Ferunto_continuo", D::Devolucao, 1, kDevolucaoNumerada},
      {"faturel", "ex_impressao_nota_devolucao_Cestrine", D::Devolucao, 0, kDevolucaoNumeradaDigitos},
      {"faturel", "ex_impressao_nota_devolucao_Olmatra", D::Devolucao, 1, kDevolucaoNumerada},
      {"faturel", "ex_impressao_nota_devolucao_Morvaldi", D::Devolucao, 0, kDevolucaoNumeradaDigitos},
      {"faturel", "ex_ImpressaoNotaDevolucaoMorvaldiNovo", D::Devolucao, 0, kDevolucaoNumeradaDigitos},
      {"faturel", "ex_impressao_nota_devolucao_Yarbento", D::Devolucao, 1, kDevolucaoNumerada},
      {"faturel", "ex_impressao_nota_devolucao_Grelano", D::Devolucao, 1, kDevolucaoNumerada},
      {"faturel", "ex_impressao_nota_devolucao_Grelanocp", D::Devolucao, 1, kDevolucaoNumerada},
      {"faturel", "ex_impressao_nota_devolucao_Ferunto_Dravena", D::Devolucao, 1, kDevolucaoNumerada},
      {"faturel", "ex_impressao_nota_devolucao_Ferunto_Eslorio", D::Devolucao, 1, kDevolucaoNumerada},
      {"faturel", "ex_impressao_nota_devolucao_CalvoroNorte", D::Devolucao, 1, kDevolucaoNumeradaDigitos},
      {"faturel", "ex_impressao_nota_devolucao_Lumarte", D::Devolucao, 1, kDevolucaoNumeradaDigitos},
      {"faturel", "ex_impressao_nota_devolucao_Jorvesta", D::Devolucao, 2, kDevolucaoNumerada},
      {"faturel", "ex_impressao_nota_devolucao_Abrunel", D::Devolucao, 1, kDevolucaoNumerada},
      // Certificates and transit guides of the manual invoice.
      {"faturel", "ex_impressao_certificado_sanitario_Dalmoro", D::NotaAvulsa, 0, kCertificadoAvulso},
      {"faturel", "ex_impressao_certificado_sanitario_Quendara", D::NotaAvulsa, 0, kCertificadoAvulso},
      {"faturel", "ex_impressao_certificado_sanitario_Lumarte", D::NotaAvulsa, 0, kCertificadoAvulso},
      {"faturel", "ex_impressao_certificado_sanitario_Calvoro", D::NotaAvulsa, 0, kCertificadoAvulso},
      {"faturel", "ex_impressao_certificado_sanitario_CalvoroNorte", D::NotaAvulsa, 0, kCertificadoAvulso},
      {"faturel", "ex_impressao_certificado_sanitario_Brivanti", D::NotaAvulsa, 0, kCertificadoAvulso},
      {"faturel", "ex_impressao_certificado_sanitario_Grelano", D::NotaAvulsa, 0, kCertificadoAvulso},
      {"faturel", "ex_impressao_certificado_sanitario_Jorvesta", D::NotaAvulsa, 0, kCertificadoAvulso},
      {"faturel", "ex_impressao_certificado_sanitario_Ferunto", D::NotaAvulsa, 0, kCertificadoAvulso},
      {"faturel", "ex_impressao_certificado_sanitario_Ferunto_Dravena", D::NotaAvulsa, 0, kCertificadoAvulso},
      {"faturel", "ex_impressao_certificado_sanitario_Ferunto_Eslorio", D::NotaAvulsa, 0, kCertificadoAvulso},
      {"faturel", "ex_ImpressaoCertificadoSanitarioFeruntoHelvaro", D::NotaAvulsa, 0, kCertificadoAvulso},
      {"faturel", "ex_impressao_certificado_sanitario_Kelbano", D::NotaAvulsa, 0, kCertificadoAvulso},
      {"faturel", "ex_impressao_certificado_sanitario_istrano", D::NotaAvulsa, 0, kCertificadoAvulso},
      {"faturel", "ex_impressao_certificado_sanitario_avulso_Jolvena", D::NotaAvulsa, 0, kCertificadoAvulso},
      {"faturel", "ex_impressao_certificado_sanitario_kastrelo", D::NotaAvulsa, 0, kCertificadoAvulso},
      {"faturel", "ex_ImpressaoGuiaTransitoDalMoro", D::NotaAvulsa, 0, kCertificadoAvulso},
      {"faturel", "ex_impressao_guia_transito_istrano", D::NotaAvulsa, 0, kCertificadoAvulso},
      {"faturel", "ex_impressao_guia_transito_avulso_Jolvena", D::NotaAvulsa, 0, kCertificadoAvulso},
      {"faturel", "ex_impressao_guia_transito_kastrelo", D::NotaAvulsa, 0, kCertificadoAvulso},
      {"faturel", "ex_impressao_guia_transito_Ferunto", D::NotaAvulsa, 0, kCertificadoAvulso},
      {"faturel", "ex_impressao_guia_transito_Ferunto_Dravena", D::NotaAvulsa, 0, kCertificadoAvulso},
      {"faturel", "ex_ImpressaoGuiaTransitoFeruntoHelvaro", D::NotaAvulsa, 0, kCertificadoAvulso},
      {"faturel", "ex_impressao_guia_transito_Helvaro", D::NotaAvulsa, 0, kCertificadoAvulso, {}, kGuiaHelvaro},
      {"faturel", "ex_impressao_guia_transito_Calvoro", D::NotaAvulsa, 0, kCertificadoAvulso},
      {"faturel", "ex_impressao_guia_transito_Tovarelo", D::NotaAvulsa, 0, kCertificadoAvulso},
      {"faturel", "ex_impressao_guia_transito_Ismerto", D::NotaAvulsa, 0, kCertificadoAvulso},
      {"faturel", "ex_impressaoGuiaTransitoRavolto", D::NotaAvulsa, 0, kCertificadoAvulso},
      {"faturel", "ex_impressao_guia_transito_Ravolto_Selmira", D::NotaAvulsa, 0, kCertificadoAvulso},
      {"faturel", "ex_impressao_guia_transito_Quendara", D::NotaAvulsa, 0, kCertificadoAvulso},
  };
  return impressoes;
}

// Notarel's certificates and transit guides of the agro branch's orders: every layout of the
// library's table.
std::vector<Impressao> ImpressoesNotarel() {
  std::vector<Impressao> impressoes;
  for (const char* exportacao :
       {"ex_ImpressaoCertificadoSanitarioFeruntoHelvaro", "ex_ImpressaoGuiaTransitoDalMoro",
        "ex_ImpressaoGuiaTransitoFeruntoHelvaro", "ex_ImpressaoGuiaTransitoRavolto",
        "ex_impressao_certificado_sanitario_Brivanti", "ex_impressao_certificado_sanitario_Calvoro",
        "ex_impressao_certificado_sanitario_CalvoroNorte", "ex_impressao_certificado_sanitario_Dalmoro",
        "ex_impressao_certificado_sanitario_Ferunto", "ex_impressao_certificado_sanitario_Ferunto_Dravena",
        "ex_impressao_certificado_sanitario_Ferunto_Eslorio", "ex_impressao_certificado_sanitario_Grelano",
        "ex_impressao_certificado_sanitario_Jolvena", "ex_impressao_certificado_sanitario_Jorvesta",
        "ex_impressao_certificado_sanitario_Kelbano", "ex_impressao_certificado_sanitario_Lumarte",
        "ex_impressao_certificado_sanitario_Pertuna", "ex_impressao_certificado_sanitario_Quendara",
        "ex_impressao_certificado_sanitario_avulso_Brivanti", "ex_impressao_certificado_sanitario_grelano_vintara",
        "ex_impressao_certificado_sanitario_kastrelo", "ex_impressao_guia_transito_Brivantibis",
        "ex_impressao_guia_transito_Calvoro", "ex_impressao_guia_transito_CalvoroNorte",
        "ex_impressao_guia_transito_Ferunto", "ex_impressao_guia_transito_Ferunto_Dravena",
        "ex_impressao_guia_transito_Grelano", "ex_impressao_guia_transito_Helvaro", "ex_impressao_guia_transito_Ismerto",
        "ex_impressao_guia_transito_Jolvena", "ex_impressao_guia_transito_Lumarte", "ex_impressao_guia_transito_Morvaldi",
        "ex_impressao_guia_transito_Quendara", "ex_impressao_guia_transito_Ravolto_Selmira",
        "ex_impressao_guia_transito_Tovarelo", "ex_impressao_guia_transito_Zorovederidi",
        "ex_impressao_guia_transito_avulso_Brivanti", "ex_impressao_guia_transito_grelano_vintara",
        "ex_impressao_guia_transito_kastrelo"})
    impressoes.push_back({"notarel", exportacao, Documento::PedidosAgro, 0,
                          std::string(exportacao) == "ex_impressao_guia_transito_Calvoro"
                              ? Com(kCertificadoPedidos, {kConsignatarioPedidos})
                              : kCertificadoPedidos});
  return impressoes;
}

// The demo database as shipped, with the manual invoice a clerk types on the demo company and
// sends to the document service (the journeys' own scripts). Made once for the suite.
// The layouts are printed in a few parts, each its own run of the suite: a part ends in a
// fraction of the whole's time, so the parts run side by side and none outlasts a test's deadline
// on a machine loaded by other builds and tests (the sanitizers' suite above all).
constexpr int kPartes = 6;

class DemoImpressoesRunTest : public testing::TestWithParam<int> {
 protected:
  static void SetUpTestSuite() {
    base_ = new test::HostDatabase(true);
    services::DocumentService servico;
    base_->Sql("UPDATE korva_nfe.parametros SET edoc_porta = " + std::to_string(servico.Port()) +
               " WHERE codigo_empresa = 1");
    for (const char* roteiro : {"jornada2/nota_avulsa.txt", "jornada2/envio.txt"}) {
      auto run = base_->Run(test::FaturelLibrary(), "ex_nota_avulsa", test::Roteiro(roteiro));
      ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    avulsa_ = Valor(base_->Path(), "SELECT sequencial_nota_saida FROM korva_mat.nota_saida WHERE origem = 'M'");
  }
  static void TearDownTestSuite() {
    delete base_;
    base_ = nullptr;
  }

  // The first value of a statement's result on database `banco`.
  static std::string Valor(const std::string& banco, std::string sql) {
    for (size_t at; (at = sql.find(":avulsa")) != std::string::npos;) sql.replace(at, 7, avulsa_);
    const test::ProcessResult run = test::RunProcess({test::HostProgram(), "sql", banco, sql});
    EXPECT_EQ(run.exitCode, 0) << sql << "\n" << run.output;
    const std::string valores = run.output.substr(run.output.find('\n') + 1);
    return valores.substr(0, valores.find('\n'));
  }

  static std::vector<std::string> Argumentos(Documento documento) {
    switch (documento) {
      case Documento::NotaFormularios: return {"--empresa", "10", "--notas", "9501"};
      case Documento::TituloFormularios: return {"--empresa", "10", "--notas", "9501", "--titulos", "9501"};
      case Documento::NotaAvulsa: return {"--notas", avulsa_};
      case Documento::ServicoAvulso: return {"--chave", "3", "--notas", avulsa_};
      case Documento::Devolucao: return {"--notas", "9201"};
      case Documento::PedidosAgro: return {"--empresa", "6", "--notas", "6001,6002"};
      case Documento::Boleto: return {"--modal", "--empresa", "11"};
    }
    return {};
  }

  struct Resultado {
    test::ProcessResult run;
    test::PrintedForms impresso;
    std::string banco;  // the copy of the database the layout printed from
  };

  // Prints `impressao` on a copy of the demo database, changed first by `alteracoes`.
  Resultado Imprime(const Impressao& impressao, const std::string& rotulo,
                    const std::vector<std::string>& alteracoes = {}) {
    // Both libraries export some layouts under one name: each print has a folder of its own.
    const std::string nome = rotulo + "-" + impressao.biblioteca + "-" + impressao.exportacao;
    Resultado resultado;
    resultado.banco = pasta_.File(nome + ".db");
    fs::copy_file(base_->Path(), resultado.banco, fs::copy_options::overwrite_existing);
    std::vector<std::string> mudancas = alteracoes;
    if (impressao.configuracao != nullptr) mudancas.push_back(impressao.configuracao);
    for (const std::string& sql : mudancas) {
      const test::ProcessResult run = test::RunProcess({test::HostProgram(), "sql", resultado.banco, sql});
      EXPECT_EQ(run.exitCode, 0) << sql << "\n" << run.output;
    }
    std::string script = impressao.documento == Documento::Boleto ? RoteiroBoleto(impressao.romaneio) : "";
    script += impressao.respostas;
    for (int i = 0; i < impressao.dialogos; ++i) script += "print OK\n";
    if (impressao.documento == Documento::Boleto) script += kSaidaBoleto;
    const std::string roteiro = pasta_.File(nome + ".txt");
    std::ofstream(roteiro) << script;
    const std::string saida = pasta_.File(nome);
    std::vector<std::string> argv = {test::HostProgram(),
                                     "run",
                                     resultado.banco,
                                     std::string(impressao.biblioteca) == "faturel" ? test::FaturelLibrary()
                                                                                   : test::NotarelLibrary(),
                                     impressao.documento == Documento::Boleto ? "executa_faturamento"
                                                                              : impressao.exportacao,
                                     "--script",
                                     roteiro,
                                     "--out",
                                     saida};
    for (const std::string& argumento : Argumentos(impressao.documento)) argv.push_back(argumento);
    // Layouts write their work files (the raw duplicata files) into the current folder.
    resultado.run = test::RunProcess(argv, "", pasta_.Path().string());
    resultado.impresso = test::ReadPrintedForms(saida);
    return resultado;
  }

  // The clerk of the boleto branch on the invoicing screen: the load list invoiced, the
  // distribution the run offers, its invoiced notes, their "Boleto", the first boleto's number
  // typed twice and printed; the print dialogs follow, then the way back.
  static std::string RoteiroBoleto(int romaneio) {
    return "form TF_Faturamento\n"
           "check cbAptosFaturar on\n"
           "click B_Localiza\n"
           "grid cxGrid1DBTableView1 mark where cxGrid1DBTableView1SEQUENCIAL_ROMANEIO = " +
           std::to_string(romaneio) +
           "\n"
           "click b_faturar\n"
           "message Yes Confirma a geração do Faturamento ?\n"
           "message Yes Deseja distribuir?\n"
           "form TF_Gera_Nota_Saida\n"
           "click b_detalhes\n"
           "form TF_Nota_Faturada\n"
           "click b_imprime_boleto\n"
           "form TF_Nota_Faturada_Detalhe_Impressao\n"
           "type boleto_1 = 1\n"
           "type boleto_2 = 1\n"
           "click b_imprime\n";
  }
  static constexpr const char* kSaidaBoleto =
      "click b_Sair\n"
      "form TF_Nota_Faturada\n"
      "close\n"
      "form TF_Gera_Nota_Saida\n"
      "close\n"
      "message Yes Deseja Sair?\n"
      "message OK Processamento Concluído!\n"
      "form TF_Faturamento\n"
      "close\n";

  // This part's layouts: every kPartes-th of both libraries' list, from the part's number on.
  static std::vector<Impressao> DaParte(int parte) {
    std::vector<Impressao> todas = Impressoes();
    for (const Impressao& impressao : ImpressoesNotarel()) todas.push_back(impressao);
    std::vector<Impressao> daParte;
    for (size_t i = static_cast<size_t>(parte); i < todas.size(); i += kPartes) daParte.push_back(todas[i]);
    return daParte;
  }

  static test::HostDatabase* base_;
  static std::string avulsa_;
  test::TempDir pasta_;
};

test::HostDatabase* DemoImpressoesRunTest::base_ = nullptr;
std::string DemoImpressoesRunTest::avulsa_;

TEST_P(DemoImpressoesRunTest, EveryLayoutPrintsAWholeDocumentThatReadsBackAgainstTheDatabase) {
  std::map<std::string, std::string> valores;  // each statement's value on the demo
  for (const Impressao& impressao : DaParte(GetParam())) {
    SCOPED_TRACE(impressao.exportacao);
    const Resultado resultado = Imprime(impressao, "demo");
    ASSERT_EQ(resultado.run.exitCode, 0) << resultado.run.output;
    ASSERT_TRUE(!resultado.impresso.pages.empty() || !resultado.impresso.rawFiles.empty()) << resultado.run.output;
    const std::string texto = resultado.impresso.Normalized();
    const auto valorDe = [&](const std::string& sql) -> const std::string& {
      // A boleto's receivable is the one the clerk's invoicing wrote, in the copy it printed from.
      if (impressao.documento == Documento::Boleto) valores[sql] = Valor(resultado.banco, sql);
      else if (!valores.count(sql)) valores[sql] = Valor(base_->Path(), sql);
      return valores[sql];
    };
    for (const std::string& sql : impressao.valores) {
      const std::string& valor = valorDe(sql);
      ASSERT_FALSE(valor.empty()) << sql;
      const std::string procurado = test::NormalizedValue(valor);
      EXPECT_TRUE(ECampo(sql) ? CampoImpresso(texto, procurado) : texto.find(procurado) != std::string::npos)
          << "\"" << valor << "\" (" << sql << ") not printed:\n" << texto;
    }
    for (const std::string& sql : Alheios(impressao)) {
      const std::string& alheio = valorDe(sql);
      ASSERT_FALSE(alheio.empty()) << sql;
      EXPECT_FALSE(CampoImpresso(texto, test::NormalizedValue(alheio)))
          << "\"" << alheio << "\" (" << sql << ") printed:\n" << texto;
    }
    if (impressao.linhas > 0) {
      for (const test::PrintedPage& pagina : resultado.impresso.pages)
        EXPECT_EQ(std::to_string(pagina.lines) + " x " + std::to_string(pagina.columns),
                  std::to_string(impressao.linhas) + " x " + std::to_string(impressao.colunas))
            << pagina.file << " page " << pagina.number;
    }
    for (const auto& [sql, esperado] : impressao.gravados) EXPECT_EQ(Valor(resultado.banco, sql), esperado) << sql;
  }
}

// A customer whose name and street take 60 characters, products whose descriptions take 120: on
// every layout each value ends where the next field of its line starts to print.
TEST_P(DemoImpressoesRunTest, NoFieldOfAnyLayoutPrintsOverAnotherWhateverItsValuesLength) {
  const std::string nome = "'Supermercado Bom Preço Comércio de Alimentos do Noroeste ME'";
  const std::string rua = "'Avenida Brasil dos Pioneiros da Estrada de Ferro Noroeste 25'";
  const std::string descricao =
      "'Picanha bovina resfriada embalada a vácuo em peças inteiras de um quilo e meio, para "
      "açougues e restaurantes do interior'";
  const std::vector<std::string> longos = {
      "UPDATE korva_fin.cliente SET razao_social = " + nome + ", endereco = " + rua + " WHERE codigo_cliente = 11",
      "UPDATE korva_ven.entidade SET razao_social = " + nome + ", nome = " + nome + ", endereco = " + rua +
          " WHERE id_entidade = 11",
      // A product's own description holds 100 characters, its invoicing description 120.
      "UPDATE korva_ven.produto SET descricao = SUBSTR(" + descricao + ", 1, 100), descricao_faturamento = UPPER(" +
          descricao + ")",
      "UPDATE korva_mat.material SET nome = UPPER(" + descricao + ") WHERE codigo_material IN (101, 102, 103)",
      "UPDATE korva_mat.item_nota_servico SET descricao = " + descricao,
  };
  for (const Impressao& impressao : DaParte(GetParam())) {
    SCOPED_TRACE(impressao.exportacao);
    const Resultado resultado = Imprime(impressao, "longos", longos);
    ASSERT_EQ(resultado.run.exitCode, 0) << resultado.run.output;
    EXPECT_EQ(test::Overlaps(resultado.impresso), std::vector<std::string>{});
  }
}

INSTANTIATE_TEST_SUITE_P(Partes, DemoImpressoesRunTest, testing::Range(0, kPartes));

}  // namespace
}  // namespace korva
