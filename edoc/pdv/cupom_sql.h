#pragma once
// SQL fragments the coupon writers share (the NFC-e's and the CF-e-SAT's tag queries): amounts,
// the consumer's identification and address, the ICMS situation lists and the card receipts of
// the card terminal. The fragments name the coupon "c", its item "i", its receipt "r", its
// customer "cli" and rural property "pr" with their cities "ccli" and "cpr".
#include <string>

namespace korva::edoc::sql_cupom {

// An amount as the coupon writers write it (korva_pdv.FORMAT_VALOR_NFCE).
inline std::string Valor(const std::string& expressao, int casas = 2) {
  return "korva_pdv.FORMAT_VALOR_NFCE(" + expressao + ", " + std::to_string(casas) + ")";
}

// The coupon's CPF, eleven zeros for a consumer who is not identified (or none).
inline const std::string kCpf = "NVL(c.cpf, '00000000000')";
inline const std::string kSemConsumidor = "(" + kCpf + " = '00000000000')";

// A part of the buyer's address: the rural property's when the coupon has one, else the
// customer's; nothing for a consumer who is not identified.
inline std::string Endereco(const std::string& propriedade, const std::string& cliente) {
  return "CASE WHEN " + kSemConsumidor + " THEN NULL WHEN c.id_propriedade_rural IS NOT NULL THEN " + propriedade +
         " ELSE " + cliente + " END";
}

// The buyer of coupon "c": its customer and rural property with their cities.
inline const std::string kComprador =
    "  LEFT JOIN korva_pdv.cliente cli ON cli.id_cliente = c.id_cliente\n"
    "  LEFT JOIN korva_pdv.cidade ccli ON ccli.codigo_cidade = cli.codigo_cidade\n"
    "  LEFT JOIN korva_pdv.propriedade_rural pr ON pr.id_propriedade_rural = c.id_propriedade_rural\n"
    "  LEFT JOIN korva_pdv.cidade cpr ON cpr.codigo_cidade = pr.codigo_cidade\n";
// The product of item "i" and its fiscal classification.
inline const std::string kProduto =
    "  LEFT JOIN korva_pdv.produto p ON p.codigo_produto = i.codigo_produto\n"
    "  LEFT JOIN korva_pdv.classificacao_fiscal cf ON cf.id_classificacao_fiscal = p.id_classificacao_fiscal\n";

// ICMS situations of the items (three digits): taxed, every one the ICMS group writes, and the
// Simples Nacional ones (CSOSN).
inline const std::string kTributadas = "('000','010','020','051','070','090','100','110','120','151','170','190','200',"
                                       "'210','220','251','270','290','900')";
inline const std::string kTodas = "('000','010','020','030','040','041','050','051','060','070','090','100','101',"
                                  "'102','110','120','130','140','141','150','151','160','170','190','200','201',"
                                  "'202','210','220','230','240','241','250','251','260','270','290','500','900')";
inline const std::string kSimples = "('101','102','201','202','500','900')";

// A receipt of the card terminal whose sale went through and was not cancelled.
inline const std::string kCartao =
    "(r.origem = 'T' AND EXISTS (SELECT 1 FROM korva_pdv.tef_operacao t WHERE t.id_cupom_recebimento = "
    "r.id_cupom_recebimento AND t.tipo = 'CRT') AND NOT EXISTS (SELECT 1 FROM korva_pdv.tef_operacao t WHERE "
    "t.id_cupom_recebimento = r.id_cupom_recebimento AND t.tipo = 'CNC'))";

}  // namespace korva::edoc::sql_cupom
